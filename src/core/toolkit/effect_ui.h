#pragma once

#include <functional>

class Widget;

namespace Core::Dialog::EffectUI {

/// Tweens of a widget's size and opacity. The action follows the first of them.
namespace EffImageManager {

using Callback = std::function<void()>;

void Scale(Widget& widget, float scale, float seconds, Callback action = {});
void Fade(Widget& widget, float alpha, float seconds, Callback action = {});
void ScaleAndFade(Widget& widget, float scale, float scaleSeconds, float alpha, float fadeSeconds,
                  Callback action = {});
/// At an even pace, `loops` times over.
void ScaleAndFadeAndLoop(Widget& widget, float scale, float scaleSeconds, float alpha,
                         float fadeSeconds, int loops, Callback action = {});

}  // namespace EffImageManager

/// Texts are widgets like any other.
namespace EffTextManager = EffImageManager;

}  // namespace Core::Dialog::EffectUI

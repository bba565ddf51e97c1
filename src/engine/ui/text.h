#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/color.h"
#include "engine/ui/text_style.h"
#include "engine/ui/widget.h"

class Paragraph;

/// <text>: UTF-8 with markup, which shrinks to fit its rectangle. Touches pass through it.
class Text : public Widget {
public:
    /// When the number in the text runs up to its value. That is for the eye: `GetText` never lags.
    enum class Count { Never, OnChange, OnShow };

    Text();
    ~Text() override;

    /// Installs what turns a `key` into the player's language; it gives nothing for an unknown key,
    /// which then shows `missingText`, or the key itself when there is none.
    using Translator = std::function<std::optional<std::string>(std::string_view key)>;
    static void SetTranslator(Translator translator,
                              std::optional<std::string> missingText = std::nullopt);
    /// Makes every text with a key translate itself again.
    static void LanguageChanged();

    /// Replaces the text, and the key if there was one.
    void SetText(std::string_view value);
    /// Shows the text of that key, now and after every change of language.
    void SetKey(std::string_view textKey);
    const std::string& GetText();
    void SetColor(Color value) { color = value; }

    const TextStyle& Style() const { return style; }
    void SetStyle(const TextStyle& value);

    /// For checks, as last laid out: the key if it has no text, the text as set in its rectangle,
    /// and the box around its capitals.
    std::string MissingKey();
    const Paragraph& Typeset();
    Rect Letters();

    Color color;

protected:
    void Bind(Binder& layout) override;
    void OnEnable() override;
    void OnDisable() override;
    Vec2 OwnSize(Vec2 room) override;
    void Paint(Painter& painter, bool grey) override;

private:
    struct Cache;

    std::string CountedText();
    Paragraph& ParagraphOf(const std::string& shown);
    Vec2 Origin(const Paragraph& paragraph) const;

    std::string text;
    std::string key;
    int translatedAt = -1;
    bool keyIsMissing = false;
    TextStyle style;
    /// Its own width is at most this, however long the text.
    std::optional<float> maxWidth;

    Count count = Count::Never;
    std::int64_t countFrom = 0;
    std::optional<std::int64_t> countStart;

    std::unique_ptr<Cache> cache;
};

bool ParseText(std::string_view text, Text::Count& value);

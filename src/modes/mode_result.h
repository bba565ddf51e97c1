#pragma once

#include <vector>

#include "core/form_base.h"

class Figure;

/// What the result screens of the tower, the raid and the daily challenge share: the hero, the
/// parts that belong to one outcome only, and the way back to the menu.
class ModeResult : public FormBase {
protected:
    void Bind(Binder& layout) override;

    /// Opens the screen with the parts and the pose of that outcome.
    void Present(bool isWin);
    static void ReturnToMenu();

private:
    Ref<Figure> figure;
    std::vector<Ref<GameObject>> objWin, objLose;
};

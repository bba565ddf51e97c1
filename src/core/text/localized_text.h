#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

/// Shows a text with changed case or decorations on the label of its object, and follows the
/// language: `<text><LocalizedText key="Day" isHaveNumber="true" numberAdd="5"/></text>`.
/// A plain `<text key="Day"/>` needs none.
class LocalizedText : public Component {
public:
    /// Shows that text in place of `key`'s, until the language changes.
    void SetLanguage(std::string_view name);
    /// The text after the case options and the colon; the label is left alone.
    std::string SetText(std::string_view name) const;
    /// Lower case but for the first character. Throws for an empty text.
    static std::string FirstLetterToUpperCase(std::string_view text);

    void Bind(Binder& layout) override;
    void OnEnable() override;
    /// Shows the text once more, so that settings made after it was enabled count.
    void Start() override { OnEnable(); }

    std::string key;
    bool isNotLocalize = false;
    bool isUpper = false;
    bool isLower = false;
    bool isUpperFrChar = false;
    bool isUpperAllFrChar = false;
    bool isHaveSpecial = false;   ///< "text:"
    bool isHaveSpecial2 = false;  ///< "text..."
    bool isHaveSpecial3 = false;  ///< "text>>"
    bool isHaveSpecial4 = false;  ///< "<< text >>"
    bool isHaveSpecial5 = false;  ///< "- text"
    bool isHaveNumber = false;    ///< "text 5", from `numberAdd`
    int numberAdd = 0;
};

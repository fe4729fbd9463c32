#pragma once
// The own-profile tab of the account window: the member's photo and contact profile,
// and the way into the profile editor.
#include "online/AccountTabParts.h"

namespace FAcc1 {

class AboutMeTab : public AccountTab {
public:
    explicit AboutMeTab(const QFont& base);
    void Shown() override { PaintAboutMeTab(); }
    void PaintAboutMeTab();
    void ButtonAva1Click();

    TQyvCardsButton* ButtonAva1;
};

} // namespace FAcc1

#pragma once
// The top-ten tab of the account window: the ten best rated members of the current game.
#include "online/AccountTabParts.h"

namespace FAcc1 {

class TopTenTab : public AccountTab {
public:
    TopTenTab();
    void Shown() override { PaintTopTenTab(); }
    void PaintTopTenTab();
    void ButtonRef3Click();

    TQyvCardsButton* ButtonRef3;
};

} // namespace FAcc1

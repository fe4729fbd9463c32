#pragma once
// The results tab of the account window: the member's record in the current game.
#include "online/AccountTabParts.h"

namespace FAcc1 {

class ResultsTab : public AccountTab {
public:
    ResultsTab();
    void Shown() override { PaintResultsTab(); }
    void PaintResultsTab();
    void ButtonRef2Click();

    TQyvCardsButton* ButtonRef2;
};

} // namespace FAcc1

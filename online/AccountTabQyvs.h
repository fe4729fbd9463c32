#pragma once
// The currency tab of the account window: the balance, the top-up page and transfers to
// another member.
#include "online/AccountTabParts.h"

class QLineEdit;
class QSpinBox;
namespace WindowParts {
class GifAnimator;
}

namespace FAcc1 {

// The transfer inputs, kept for the program's life.
inline int TransferAmount = 0;
inline QString TransferNick;

// The font height and y shift of a balance.
void BalanceFont(int Balance, int& Height, int& Shift);

class QyvsTab : public AccountTab {
public:
    explicit QyvsTab(const QFont& base);
    // Starts the currency animation, then paints.
    void Shown() override;
    void PaintQyvsTab();
    void ButtonRef4Click();
    void ButtonQyvsAddMeClick();
    void ButtonQyvsAddUsClick();

    WindowParts::GifAnimator* RxGIFAnD;
    TQyvCardsButton *ButtonRef4, *ButtonQyvsAddMe, *ButtonQyvsAddUs;
    QSpinBox* SpinQyvsAddUs;
    QLineEdit* EditQyvsAddUs;
    // The font height the balance was last drawn at.
    int BalanceFontHeight = 0;

private:
    bool painting_ = false;
};

} // namespace FAcc1

#pragma once
// The first tab of the account window: sign up, log in and out, rated play, and the
// login kept in the user file.
#include "online/AccountTabParts.h"
#include "platform/Array.h"

#include <QImage>
#include <functional>

class QCheckBox;
class QComboBox;
class QLineEdit;
namespace WindowParts {
class GifAnimator;
}

namespace FAcc1 {

inline platform::Arr<QImage, 55, 0> FlagBitmaps;
// True from the window's creation until the mouse first moves over this tab.
inline bool AccountWindowFresh = false;

// Today in the local short date format with every blank as "_": a blank would split the
// fields of the login reply.
QString RegistrationDate();

class MyAccountTab : public AccountTab {
public:
    // Sets the registration data while signed out; ShowState draws the window's lamp.
    MyAccountTab(const QFont& base, std::function<void(int State)> ShowState);
    void Shown() override { PaintAccountTab(); }

    void RefreshAccountTab();
    void PaintAccountTab();
    void FillCountryList();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox3Change();
    void CheckBox1Click();
    void CheckBox2Click();
    // 0 nick, 1 password, 2 city, 3 e-mail.
    void EditChange(int field);
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void DrawFieldLamp(int X, int Y, int Verdict);

    QLineEdit *Edit1, *Edit2, *Edit3, *Edit4, *Edit5, *Edit6;
    QCheckBox *CheckBox1, *CheckBox2;
    QComboBox *ComboBox1, *ComboBox2, *ComboBox3;
    WindowParts::GifAnimator* RxGIFAn1;
    TQyvCardsButton *Button1, *Button2, *Button3, *Button4;

protected:
    // The typing filter of the four fields.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setStar();
    void lampsAndButtons(int changed);
    std::function<void(int)> showState_;
};

} // namespace FAcc1

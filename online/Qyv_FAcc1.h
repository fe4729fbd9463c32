#pragma once
// The account window: sign-up, sign-in, results, top ten, currency and profiles of the
// account service, in six tabs. The window is the frame (head, tabs, "Ok") and the
// reads it makes when it opens; each tab is its own class.
#include "online/AccountTabAboutMe.h"
#include "online/AccountTabChairman.h"
#include "online/AccountTabMyAccount.h"
#include "online/AccountTabQyvs.h"
#include "online/AccountTabResults.h"
#include "online/AccountTabTopTen.h"

#include <QDialog>
#include <QImage>

class QTabWidget;
class TQyvCardsButton;
namespace platform {
class PictureControl;
}

class TFAcc1 : public QDialog {
public:
    // Reads what the window shows from the account service (the creation requests).
    explicit TFAcc1(QWidget* parent = nullptr);
    void FormShow();
    void ShowTab(int index);
    void DrawAccountWindowIcon(int State);

    platform::PictureControl* ImageIco;
    platform::PictureControl* ImageCap;
    platform::PictureControl* ImageDiv;
    QTabWidget* PageControl1;
    TQyvCardsButton* ButtonOk;

    FAcc1::MyAccountTab* MyAccount;
    FAcc1::ResultsTab* Results;
    FAcc1::TopTenTab* TopTen;
    FAcc1::QyvsTab* Qyvs;
    FAcc1::AboutMeTab* AboutMe;
    FAcc1::ChairmanTab* Chairman;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // Tabs 1 to 6 in their order.
    FAcc1::AccountTab* tabs_[7] = {};
};

namespace FAcc1 {
inline QImage AccountBackground;
} // namespace FAcc1

// Creates the account window and shows it modally; it reads AccountPlayAllowed and may
// change OnlineState and AccountUser. Returns the window's result code.
int ShowFAcc1(QWidget* owner);

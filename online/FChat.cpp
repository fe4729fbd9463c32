/*
 * Runs the chat dialog, which uses a world list of ten records under Online::ChatListId as its
 * message board. DrawChatMessages reads that list and paints the records with the first at the
 * bottom, keeping each row's texts in BoardLines. SendChatMessage reads the list again, takes the
 * first record's score plus one as the new number, and submits the passport data with a time stamp
 * and the text. Sending needs a passport that passes. After a send the edit stays disabled and the
 * refresh picture hidden until Timer1 fires or the passport dialog closes.
 */
#include "online/FChat.h"

#include "foundation/Celebration.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/Qyv_FWindowParts.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/Texts.h"
#include "online/Countries.h"
#include "online/FServerInfo.h"
#include "online/Qyv_UWorldC.h"
#include "online/WorldWindowParts.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/Resources.h"
#include "platform/Seams.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QLocale>
#include <QTimer>
#include <limits>

namespace FChat {

namespace {

// Shows every '_' as a space, undoing the blanks ChatTimeStamp replaced; a '_' the user typed also
// shows as a space.
QString shownBlanks(QString text)
{
    return text.replace(QLatin1Char('_'), QLatin1Char(' '));
}

} // namespace

void SetChatFonts(TFormChat& form)
{
    const QString times = QStringLiteral("times");
    Online::SetWindowFont(&form, 16, times, false);
    Online::SetWindowFont(form.Button1, 20, times, true);
    Online::SetWindowFont(form.Button2, 20, times, true);
    Online::SetWindowFont(form.Edit1, 20, times, false);
    Online::SetPictureFont(*form.Image0, 48, times);
    Online::SetPictureFont(*form.Image2, 16, times);
}

// Replaces each character whose passport class is Other with '_', keeping the length, so an
// 80-character input stays 80.
QString ChatFiltered(const QString& text)
{
    QString out = text;
    for (QChar& c : out)
        if (Online::PassportCharClass(c) == Online::PassportChar::Other)
            c = QLatin1Char('_');
    return out;
}

// Joins the local short time, the short date and the filtered product name with '_'. The locale's
// formats may themselves contain spaces, which the loop below replaces.
QString ChatTimeStamp()
{
    const QDateTime now = platform::currentDateTime();
    const QLocale locale;
    QString stamp = locale.toString(now.time(), QLocale::ShortFormat) + QLatin1Char('_') +
                    locale.toString(now.date(), QLocale::ShortFormat) + QLatin1Char('_') +
                    ChatFiltered(Texts::ProductNames[0]);   // the product's own name, in any language
    // A blank of any kind would split the row for every reader of the chat.
    for (QChar& c : stamp)
        if (c.isSpace())
            c = QLatin1Char('_');
    return stamp;
}

// Both nick and city must rate 2 or 3; a rating of 1, or any other value, keeps the edit disabled.
bool PassportPasses()
{
    const int nick = Online::CheckPassportText(Settings::PassportNick, 1);
    const int city = Online::CheckPassportText(Settings::PassportCity, 2);
    return nick >= 2 && nick <= 3 && city >= 2 && city <= 3;
}

void DrawChatMessages(TFormChat& form)
{
    platform::Canvas& c = form.Image2->canvas();
    c.font.bold = true;
    c.brush.color = WindowParts::FaceColor;
    c.brush.style = platform::BrushStyle::Solid;
    // Fills one pixel past every edge, so nothing of the previous board is left at the borders.
    c.fillRect(-1, -1, c.width() + 1, c.height() + 1);
    c.brush.style = platform::BrushStyle::Clear;

    bool ok = false;
    Online::TQyvRecords rows;
    Online::ReadWorldTopTen(Settings::RatingServiceAddress, Online::ChatListId, ok, rows);

    // BoardLines is rebuilt with ten lines each time, so a line that is skipped keeps only its
    // background.
    form.BoardLines = QList<TFormChat::Line>(10);
    form.BoardMessage.clear();
    for (int k = 1; k <= 10; ++k) {
        const int y0 = 50 * (10 - k);
        const bool admin = rows[k].Nick == AdministratorNick;
        const QString background = admin ? QStringLiteral("GChatR") : QStringLiteral("GChatY");
        const QImage png = platform::resources::image(background);
        // Backgrounds are drawn before the connection check, so a failed read still shows ten rows
        // under the message.
        if (!png.isNull())
            c.draw(0, y0 + 2, png);
        form.BoardLines[10 - k].background = background;
    }
    if (!ok) {
        c.font.color = FontsAndCursors::TextColor5;
        form.BoardMessage = QStringLiteral("No Connect");
        DrawHelpers::TextOutCentered(form.BoardMessage, 0, c.width(), 4, c);
        form.Image2->invalidate();
        return;
    }
    for (int k = 1; k <= 10; ++k) {
        const Online::TQyvRecord& r = rows[k];
        // A record whose nick is "#" is skipped and keeps only its background.
        if (r.Nick == QLatin1String("#"))
            continue;
        const int y0 = 50 * (10 - k);
        TFormChat::Line& line = form.BoardLines[10 - k];
        const platform::TColor header =
            r.Nick == AdministratorNick ? FontsAndCursors::TextColor1 : FontsAndCursors::TextColor2;
        // Only the last four digits of the number are shown, so 123456 shows as 3456.
        line.number = QString::number(r.Score % 10000);
        c.font.color = platform::clWhite;
        DrawHelpers::TextOutCentered(line.number, 0, 60, y0 + 6, c);
        Online::DrawCountryFlag(r.Country, 23, y0 + 25, c);
        Online::DrawSexIcon(r.R07, 680, y0 + 14, c);
        line.header = r.City + QStringLiteral(" : ") + shownBlanks(r.R09) + QLatin1Char(' ') + r.R08 +
                      QStringLiteral(" : ") + r.Nick;
        c.font.color = header;
        c.textOut(60, y0 + 7, line.header);
        line.text = shownBlanks(r.R10);
        c.font.color = platform::clBlack;
        // The message keeps clear of the header's lower letters.
        c.textOut(60, DrawHelpers::LineBelow(line.header, y0 + 7, line.text, y0 + 21, c), line.text);
    }
    form.Image2->invalidate();
}

void SendChatMessage(TFormChat& form)
{
    if (form.Edit1->text().isEmpty())
        return;
    // The text is cut to 80 before filtering, the same limit the constructor sets on the edit.
    const QString text = ChatFiltered(form.Edit1->text().left(80));
    const QString stamp = ChatTimeStamp();
    bool ok = false;
    Online::TQyvRecords rows;
    // The list is read again just before sending, so the new record takes the latest rows[1] score
    // plus one.
    Online::ReadWorldTopTen(Settings::RatingServiceAddress, Online::ChatListId, ok, rows);
    // The newest number cannot take one more: nothing can be sent after it.
    if (ok && rows[1].Score == std::numeric_limits<int>::max())
        ok = false;
    if (ok)
        Online::SubmitWorldResult(Settings::RatingServiceAddress, Settings::PassportNick, Settings::PassportCity,
                                  Settings::PassportCountry, Settings::PassportSex, rows[1].Score + 1,
                                  Online::ChatListId, stamp, text, ok);
    // A failed read, a score at the limit and a failed submit all end here with the cancel sound
    // and a warning; the typed text stays in the edit.
    if (!ok) {
        DrawHelpers::PlayWavResource(QStringLiteral("WavCancel"), false, Settings::SoundOn);
        platform::presenter().message(platform::MessageKind::Warning, Texts::Tx(Texts::ProductNames),
                                      Texts::Tx(Texts::TxtCantSendMessage), platform::Buttons::Ok);
        return;
    }
    DrawHelpers::PlayWavResource(QStringLiteral("WavDown"), false, Settings::SoundOn);
    // After a send the edit is cleared and disabled and the refresh picture hidden; Timer1Timer
    // shows and enables them again.
    form.Edit1->clear();
    form.Edit1->setEnabled(false);
    form.Image3->setVisible(false);
    DrawChatMessages(form);
}

} // namespace FChat

TFormChat::TFormChat(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("FormChat"));
    WindowParts::SetupDialogFrame(*this, 710, 645);
    WindowParts::SetHelpContext(*this, 1);
    setWindowTitle(Texts::Tx(Texts::TxtChatTitle));
    setMouseTracking(true);
    Image1 = platform::newPictureAt(this, 5, 5, 48, 48);
    Image0 = platform::newPictureAt(this, 60, 5, 590, 48);
    Image3 = platform::newPictureAt(this, 655, 3, 51, 51);
    Image3->setObjectName(QStringLiteral("Image3"));
    ImageDiv = platform::newPictureAt(this, 5, 60, 700, 6);
    Image2 = platform::newPictureAt(this, 5, 70, 700, 500);
    Image2->setObjectName(QStringLiteral("Image2"));
    Edit1 = new QLineEdit(this);
    Edit1->setObjectName(QStringLiteral("Edit1"));
    Edit1->setGeometry(5, 575, 660, 21);
    // 80 matches the cut in SendChatMessage.
    Edit1->setMaxLength(80);
    // The filter lets Enter in the edit send the message.
    Edit1->installEventFilter(this);
    Button3 = Online::OrangeButton(this, 675, 574, 30, 30);
    Button3->setObjectName(QStringLiteral("Button3"));
    Button3->SetKontur(false);
    Button3->SetLayout(blGlyphBottom);
    Button3->SetGlyph(platform::resources::image(QStringLiteral("GChatSend")));
    Button1 = Online::OrangeButton(this, 5, 610, 340, 30);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = Online::OrangeButton(this, 366, 610, 340, 30);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (TQyvCardsButton* b : {Button1, Button2, Button3}) {
        b->SetGrayDis(false);
        b->setAutoDefault(false);
    }
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(Button3, &QPushButton::clicked, this, [this] { FChat::SendChatMessage(*this); });
    // A click on Image3 redraws the board. The returned Timer1 calls Timer1Timer, which undoes the
    // hiding and disabling left by a send or a refresh.
    Timer1 = Online::WireRefreshButton(*Image3, [this] { Image3Click(); }, 15000, [this] { Timer1Timer(); });
}

void TFormChat::FormShow()
{
    Online::SetWindowCursors(*this, {Button1, Button2, Button3, Image3}, {Edit1});
    Button1->setText(Texts::Tx(Texts::TxtClose));
    Button2->setText(Texts::Tx(Texts::TxtPassport));
    FChat::SetChatFonts(*this);

    Online::DrawWindowHead(*Image1, QStringLiteral("GChat048"), *Image0, QStringLiteral("GChatCap"), 235, *ImageDiv);
    Online::DrawRefreshButton(*Image3, QStringLiteral("AdvButR"), false);

    FChat::DrawChatMessages(*this);

    QFont f = Edit1->font();
    f.setBold(true);
    Edit1->setFont(f);
    QPalette p = Edit1->palette();
    p.setColor(QPalette::Text, platform::toQColor(FontsAndCursors::TextColor2));
    Edit1->setPalette(p);
    // Typing is allowed only with a passport that passes.
    Edit1->setEnabled(FChat::PassportPasses());
}

void TFormChat::Timer1Timer()
{
    // Shows the refresh picture again and re-enables the edit if the passport passes.
    Image3->setVisible(true);
    Edit1->setEnabled(FChat::PassportPasses());
}

void TFormChat::Button1Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    accept();
}

void TFormChat::Button2Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    // The passport may have changed in the dialog, so the check runs again on return.
    ShowFormServerInfo(this);
    Edit1->setEnabled(FChat::PassportPasses());
}

void TFormChat::Image3Click()
{
    FChat::DrawChatMessages(*this);
    // Stays hidden after a refresh until Timer1 shows it again.
    Image3->setVisible(false);
}

void TFormChat::mouseMoveEvent(QMouseEvent* e)
{
    // Redraws the refresh picture in its false state on every move over the dialog itself.
    Online::DrawRefreshButton(*Image3, QStringLiteral("AdvButR"), false);
    QDialog::mouseMoveEvent(e);
}

bool TFormChat::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == Edit1 && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Enter sends and is consumed, so it never reaches the dialog's default handling.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            FChat::SendChatMessage(*this);
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

int ShowFormChat(QWidget* owner)
{
    // The dialog lives on the stack for the modal run, and exec's result is returned.
    TFormChat form(owner);
    form.FormShow();
    return platform::presenter().exec(form);
}

/*
 * Handlers for the main window's menu icons, buttons and menu actions. Each one plays the click
 * sound first, then opens a window, a link or help, or uses a link message to say that a service
 * is off. BindMenuCommands attaches them to the form. The icon controls get plain onClick
 * callbacks, while the Qt buttons and actions are connected through RoundStart::Guarded. The
 * download command checks the status page's link, asks for a target file in a save dialog, and
 * streams the reply into a QSaveFile that is committed only when the request succeeds.
 */
#include "app/MenuCommands.h"

#include "app/Qyv_FAbout.h"
#include "app/Qyv_FOptions.h"
#include "app/Qyv_FPapa.h"
#include "app/Qyv_FTopTen.h"
#include "app/Qyv__Form1.h"
#include "app/RoundStart.h"
#include "foundation/AccountClient.h"
#include "foundation/Celebration.h"
#include "foundation/MenuDecorations.h"
#include "foundation/MessageBox.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Settings.h"
#include "foundation/StartScreen.h"
#include "foundation/Texts.h"
#include "online/FChat.h"
#include "online/FServerRead.h"
#include "online/Qyv_FAcc1.h"
#include "online/Qyv_FStat.h"
#include "platform/Help.h"
#include "platform/Http.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/ProgramFolder.h"
#include "platform/Seams.h"
#include "platform/ShellOpen.h"

#include <QAction>
#include <QFileDialog>
#include <QSaveFile>
#include <QPushButton>
#include <QUrl>

namespace MenuCommands {

namespace {

// Called first by every command below, so the click is heard before any window or message appears;
// SoundOn decides whether it plays at all.
void click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
}

// The product name in double quotes, put at the head of the "unavailable" messages.
QString quotedProductName()
{
    return QLatin1Char('"') + Texts::Tx(Texts::ProductNames) + QLatin1Char('"');
}

// Reports one line through the link message box, with no link and no second text.
void tell(const QString& line)
{
    MessageBox::ShowLinkMessage(line, QString(), QString());
}

// A link from the status page is fetched only over the web: a file or resource address
// must not be copied anywhere by it.
bool downloadableLink(const QString& link)
{
    const QUrl url(link.trimmed(), QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https")) &&
           !url.host().isEmpty();
}

} // namespace

QString DownloadFileName(const QString& link)
{
    // The path's last part: a query or fragment is not part of the name.
    return QUrl(link.trimmed()).fileName();
}

QString DownloadExtension(const QString& link)
{
    const QString name = DownloadFileName(link);
    // The last dot counts, so "pack.tar.gz" gives "gz". A name with no dot, or an empty name,
    // gives an empty extension, and the dialog then gets no filter and no default suffix.
    const int dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QString() : name.mid(dot + 1);
}

void ImAnClick(QWidget* owner)
{
    click();
    const QString link = MenuDecorations::DownloadLink;
    // Nothing is fetched, and no dialog opens, unless the status page gave an http or https link
    // with a host.
    if (link.isEmpty() || !downloadableLink(link)) {
        tell(quotedProductName() + QLatin1Char(' ') + Texts::Tx(Texts::TxtApkUnavailable));
        return;
    }
    QFileDialog SaveDialog1(owner);
    SaveDialog1.setObjectName(QStringLiteral("SaveDialog1"));
    SaveDialog1.setOption(QFileDialog::DontUseNativeDialog);
    SaveDialog1.setAcceptMode(QFileDialog::AcceptSave);
    SaveDialog1.setFileMode(QFileDialog::AnyFile);
    const QString extension = DownloadExtension(link);
    if (!extension.isEmpty()) {
        // For "game.apk" the filter reads "apk (*.apk)", and a typed name without a suffix gets
        // ".apk" added.
        SaveDialog1.setNameFilter(extension + QStringLiteral(" (*.") + extension + QLatin1Char(')'));
        SaveDialog1.setDefaultSuffix(extension);
    }
    // Opens in the program's folder with the link's file name already filled in.
    SaveDialog1.setDirectory(platform::programFolder());
    SaveDialog1.selectFile(DownloadFileName(link));
    // Cancelling the dialog ends the command without any request.
    if (platform::presenter().exec(SaveDialog1) != QDialog::Accepted)
        return;
    // value(0) gives an empty string when the dialog returns no file, which is then ignored.
    const QString target = SaveDialog1.selectedFiles().value(0);
    if (target.isEmpty())
        return;
    // Not reported either way; only a whole package replaces the chosen file. It goes to
    // disk as it arrives, so a large one never sits in memory.
    QSaveFile file(target);
    // A target that cannot be opened for writing ends the command silently, before any request.
    if (!file.open(QIODevice::WriteOnly))
        return;
    platform::HttpOptions options;
    options.maxReplyBytes = platform::HttpMaxDownloadBytes;
    options.sink = &file;
    // The reply is capped at HttpMaxDownloadBytes. On success, commit puts the finished file in
    // place; on failure, cancelWriting leaves any file already at the target as it was.
    if (platform::httpGet(link.trimmed(), options).ok)
        file.commit();
    else
        file.cancelWriting();
}

void ImGPClick()
{
    click();
    // A store link from the status page opens in the browser; without one, the player is told the
    // store page is unavailable.
    if (!MenuDecorations::StoreLink.isEmpty()) {
        platform::openUrl(MenuDecorations::StoreLink);
        return;
    }
    // The three texts are joined as they are; no spaces are added here.
    tell(quotedProductName() + Texts::Tx(Texts::TxtOn) + Texts::Tx(Texts::TxtGooglePlayUnavailable));
}

void ImChClick(QWidget* owner)
{
    click();
    // The chat window opens only while the ChatOn setting allows it; otherwise a message says chat
    // is unavailable.
    if (Settings::ChatOn)
        ShowFormChat(owner);
    else
        tell(Texts::Tx(Texts::TxtChatUnavailable));
}

void ImWTClick(QWidget* owner)
{
    click();
    // Gated by WorldTopTenOn in the same way as chat.
    if (Settings::WorldTopTenOn)
        ShowFormServerRead(owner);
    else
        tell(Texts::Tx(Texts::TxtWorldTopTenUnavailable));
}

void ImStClick(QWidget* owner)
{
    click();
    ShowFStat(owner);
}

void ImHpClick()
{
    click();
    // Each click picks one of the two sites at random.
    if (platform::randomBelow(2) == 0)
        platform::openUrl(MakerSiteHost + MakerSitePage);
    else
        platform::openUrl(SecondSiteHost + SecondSitePage);
}

void ImAcClick(QWidget* owner)
{
    click();
    // The online state and nick are taken before the account window, so that a login, logout or
    // change of account made in it can be detected afterwards.
    const int state = Online::OnlineState;
    const QString nick = Online::AccountUser.Nick;
    // Rated play is offered only on the way into a game.
    Online::AccountPlayAllowed = false;
    ShowFAcc1(owner);
    // The icon is redrawn after every visit, but the whole main menu is rebuilt only when the
    // state or the nick changed.
    MenuDecorations::DrawAccountIcon(Online::OnlineState);
    if (Online::OnlineState != state || Online::AccountUser.Nick != nick)
        StartScreen::ShowMainMenu(0, 0);
}

void Button9Click(QWidget* owner)
{
    click();
    ShowFormTopTen(owner);
}

void Button10Click()
{
    click();
    Options::ShowOptionsDialog();
}

void AboutClick(QWidget* owner)
{
    click();
    ShowFormAbout(owner);
}

void HelpClick()
{
    click();
    const int language = Texts::LanguageIndex;
    const QString ownFolder = QStringLiteral(":/res/help/") + platform::helpLanguageCode(language) + QLatin1Char('/');
    if (!platform::helpContentsPath(language).startsWith(ownFolder))
        platform::presenter().message(platform::MessageKind::Information, Texts::Tx(Texts::ProductNames),
                                      Texts::Tx(Texts::TxtExcuse) + QLatin1Char('\n') +
                                          Texts::Tx(Texts::TxtHelpNotTranslated),
                                      platform::Buttons::Ok);
    platform::showHelpContents(language);
}

void N1Click(QWidget* owner)
{
    click();
    ShowFormPapa(owner);
}

void BindMenuCommands(TForm1& form)
{
    // The handlers capture this raw form pointer. The Qt connections use the form as context, so
    // they are dropped with it.
    TForm1* f = &form;
    // An exception inside a command is reported and the window goes on.
    auto guarded = [](std::function<void()> handler) {
        return [handler] { RoundStart::Guarded(handler); };
    };
    f->ImAn->onClick = [f] { ImAnClick(f); };
    f->ImGP->onClick = [] { ImGPClick(); };
    f->ImCh->onClick = [f] { ImChClick(f); };
    f->ImWT->onClick = [f] { ImWTClick(f); };
    f->ImSt->onClick = [f] { ImStClick(f); };
    f->ImHp->onClick = [] { ImHpClick(); };
    f->ImAc->onClick = [f] { ImAcClick(f); };
    QObject::connect(f->Button9, &QPushButton::clicked, f, guarded([f] { Button9Click(f); }));
    QObject::connect(f->Button10, &QPushButton::clicked, f, guarded([] { Button10Click(); }));
    QObject::connect(f->About, &QAction::triggered, f, guarded([f] { AboutClick(f); }));
    QObject::connect(f->Help, &QAction::triggered, f, guarded([] { HelpClick(); }));
    QObject::connect(f->N1, &QAction::triggered, f, guarded([f] { N1Click(f); }));
}

} // namespace MenuCommands

/*
 * Builds and runs the options dialog and the Options helpers around it. TRadioGroup wraps an
 * exclusive QButtonGroup of radio buttons inside a group box. TFormOptions lays out five tabs, and
 * each control's handler writes straight into Settings or GameState, then redraws a preview or the
 * main window Form1. Stored values go back into the controls through SetIndexQuietly, whose
 * blocked signals keep a reload from running a handler. Options keeps the single dialog in
 * FormOptions, fills it from Settings, applies the language and shows it modally; it also sets the
 * cursors of the dialog and of Form1.
 */
#include "app/Qyv_FOptions.h"

#include "app/AddOnDownloads.h"
#include "app/WindowSize.h"
#include "foundation/CardCode.h"
#include "foundation/CardDrawing.h"
#include "foundation/CardPictures.h"
#include "foundation/Celebration.h"
#include "foundation/DrawHelpers.h"
#include "foundation/FontsAndCursors.h"
#include "foundation/GameState.h"
#include "foundation/GameTables.h"
#include "foundation/Language.h"
#include "foundation/MenuDecorations.h"
#include "foundation/QyvCardsButton.h"
#include "foundation/Scaling.h"
#include "foundation/Settings.h"
#include "foundation/StartScreen.h"
#include "foundation/TableSurface.h"
#include "foundation/Texts.h"
#include "platform/AnimatedPicture.h"
#include "platform/Canvas.h"
#include "platform/PictureControl.h"
#include "platform/Presenter.h"
#include "platform/Resources.h"

#include <QBuffer>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFontComboBox>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QPainterPath>
#include <QRadioButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QTabWidget>

// ---------------------------------------------------------------------------------

TRadioGroup::TRadioGroup(int count, QWidget* parent) : QGroupBox(parent), group_(new QButtonGroup(this))
{
    // Each button's id is its index, so checkedId gives the selected item's index, or -1 when none
    // is checked.
    group_->setExclusive(true);
    for (int i = 0; i < count; ++i) {
        auto* b = new QRadioButton(this);
        // Stacked 26 px apart from y 22. RadioGroup2 and RadioGroup3 re-place their items after
        // construction.
        b->setGeometry(10, 22 + i * 26, 180, 22);
        group_->addButton(b, i);
        items_.push_back(b);
    }
    // idClicked is emitted only for clicks, not for setChecked from code. OnClick therefore runs
    // for the player's choices, never for SetItemIndex.
    connect(group_, &QButtonGroup::idClicked, this, [this](int) {
        if (OnClick)
            OnClick();
    });
}

int TRadioGroup::ItemIndex() const
{
    return group_->checkedId();
}

void TRadioGroup::SetItemIndex(int index)
{
    // An index outside 0..Count()-1 clears the group: with three items, both -1 and 3 uncheck all
    // of them.
    if (index < 0 || index >= Count()) {
        // An exclusive group cannot clear its selection directly.
        group_->setExclusive(false);
        for (auto* b : items_)
            b->setChecked(false);
        group_->setExclusive(true);
        return;
    }
    items_[std::size_t(index)]->setChecked(true);
}

// ---------------------------------------------------------------------------------

namespace {

using GameState::CardHeight;
using GameState::CardWidth;

// The language whose flag marks a face deck (the country the deck comes from).
int DeckFlagLanguage(int deck)
{
    // Maps a face deck number to an index into LanguageFlags: 0 to 28 give 0, 29 to 31 give 2, 32
    // to 39 give 1, 40 gives 3, 41 to 44 give 4, 45 gives 5, 46 gives 6, and anything higher gives
    // 7.
    if (deck <= 28)
        return 0;
    if (deck <= 31)
        return 2;
    if (deck <= 39)
        return 1;
    if (deck == 40)
        return 3;
    if (deck <= 44)
        return 4;
    if (deck == 45)
        return 5;
    return deck == 46 ? 6 : 7;
}

// Names of the languages, each in itself; the list keeps them in every language.
const char* const kLanguageNames[10] = {"English",  "Русский", "Deutsche", "Français", "Español",
                                        "中文",     "Italiano", "Čeština",  "日本",     "한국인"};

QString& RoleName(int role)
{
    // Returns a reference, so callers can store a new family through it. Role 0 and any unknown
    // role fall to the Times setting.
    switch (role) {
    case 1: return Settings::FontSerifName;
    case 2: return Settings::FontCouriName;
    case 3: return Settings::FontConewName;
    default: return Settings::FontTimesName;
    }
}

int& RolePercent(int role)
{
    // Same mapping as RoleName, for the scale percent; the caller writes through the reference.
    switch (role) {
    case 1: return Settings::FontSerifPercent;
    case 2: return Settings::FontCouriPercent;
    case 3: return Settings::FontConewPercent;
    default: return Settings::FontTimesPercent;
    }
}

void SetIndexQuietly(QComboBox* box, int index)
{
    const QSignalBlocker block(box);
    // An index out of the list's range selects nothing (-1). The blocker keeps currentIndexChanged
    // from running the box's handler.
    box->setCurrentIndex(index >= 0 && index < box->count() ? index : -1);
}

platform::TColor ButtonFaceOf(const QWidget* w)
{
    // Packs the widget's window colour into TColor order, with red in the low byte. Example: red
    // 0x12, green 0x34, blue 0x56 gives 0x563412.
    const QColor q = w->palette().color(QPalette::Window);
    return platform::TColor(q.red() | (q.green() << 8) | (q.blue() << 16));
}

void FillButtonFace(platform::PictureControl* image)
{
    platform::Canvas& c = image->canvas();
    c.brush.color = ButtonFaceOf(image);
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(-1, -1, c.width() + 1, c.height() + 1);
}

TQyvCardsButton* CardsButton(QWidget* parent, int x, int y, int w, const QString& caption)
{
    // The dialog's shared orange button: yellow under the mouse, outlined, smooth and 30 px high;
    // only position, width and caption vary.
    auto* b = new TQyvCardsButton(caption, parent);
    b->SetColorSB(DOrang);
    b->SetColorMouse(platform::clYellow);
    b->SetKontur(true);
    b->SetSmooth(true);
    b->SetHeightSB(D30);
    b->setGeometry(x, y, w, 30);
    return b;
}


QScreen* ScreenOfMainWindow()
{
    // Prefers the screen the main window is on, then the primary screen. The result can still be
    // null, and FillOptionControls then assumes 1920x1080.
    if (Form1 && Form1->screen())
        return Form1->screen();
    return QGuiApplication::primaryScreen();
}

} // namespace

// ---------------------------------------------------------------------------------

TFormOptions::TFormOptions(QWidget* parent) : QDialog(parent)
{
    // The window has a fixed 600x455 size and an 11 px base font.
    setObjectName(QStringLiteral("FormOptions"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(600, 455);
    QFont f = font();
    f.setPixelSize(11);
    setFont(f);

    // Flags are loaded before createControls, because the language and face-deck lists take their
    // icons from LanguageFlags. A missing flag becomes a white 14x12 image, so every index still
    // has one.
    for (int i = 0; i < Texts::LanguageCount; ++i) {
        QImage flag = platform::resources::image(QStringLiteral("FFlag") + Texts::LanguageCodes[i]);
        if (flag.isNull()) {
            flag = QImage(14, 12, QImage::Format_RGB32);
            flag.fill(Qt::white);
        }
        LanguageFlags.push_back(
            flag.scaled(14, 12, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32));
    }

    // Controls first, then captions and fonts, since both of those register the controls just
    // created.
    createControls();
    registerCaptions();
    registerFonts();
    PageControl1->setCurrentIndex(0);
}

TFormOptions::~TFormOptions()
{
    // Clears the global pointer when the dialog goes away, so UpdateDownloadButtons,
    // FillOptionControls and ApplyCursorSet then find no dialog.
    if (FormOptions == this)
        FormOptions = nullptr;
}

std::vector<TQyvCardsButton*> TFormOptions::DownloadButtons() const
{
    // The order is fixed. UpdateDownloadButtons pairs it, position by position, with library
    // numbers 1, 2, 8, 2, 3 and 4, and registerCaptions repeats the same pairs.
    return {ButtonDLLCardsA_1, ButtonDLLCardsB_1, ButtonDLLCardsC_1, ButtonDLLCardsB_2, ButtonDLLBackG_1,
            ButtonDLLCalendar};
}

void TFormOptions::createControls()
{
    Image01 = platform::newPictureAt(this, 5, 5, 48, 48);
    Image00 = platform::newPictureAt(this, 60, 5, 535, 48);
    ImageDiv = platform::newPictureAt(this, 5, 60, 590, 6);
    ImageLogo = platform::newPictureAt(this, 450, 70, 145, 145);
    RxGIFAn1 = new QLabel(this);
    platform::restMovieWhileHidden(*RxGIFAn1); // a closed window animates nothing
    RxGIFAn1->setGeometry(455, 215, 140, 200);
    RxGIFAn1->setAlignment(Qt::AlignCenter);
    Button1 = CardsButton(this, 455, 420, 140, QStringLiteral("OK"));
    Button1->SetFontColor(platform::clWhite);
    connect(Button1, &QPushButton::clicked, this, [this] { Button1Click(); });

    PageControl1 = new QTabWidget(this);
    PageControl1->setGeometry(5, 70, 440, 380);
    auto page = [this]() {
        auto* w = new QWidget;
        w->setAutoFillBackground(true);
        return w;
    };
    TabSheet1 = page();
    TabSheet2 = page();
    TabSheet3 = page();
    TabSheet4 = page();
    TabSheet5 = page();
    PageControl1->addTab(TabSheet1, QStringLiteral("General"));
    PageControl1->addTab(TabSheet2, QStringLiteral("Cards"));
    PageControl1->addTab(TabSheet3, QStringLiteral("Decks"));
    PageControl1->addTab(TabSheet4, QStringLiteral("Fonts"));
    PageControl1->addTab(TabSheet5, QStringLiteral("BG"));
    // Switching to any tab but the fourth (index 3, Fonts) rechecks which add-on libraries are
    // present and updates the download buttons.
    connect(PageControl1, &QTabWidget::currentChanged, this, [](int tab) {
        if (tab != 3)
            AddOnDownloads::UpdateDownloadButtons();
    });

    // General
    ComboBoxLan = new QComboBox(TabSheet1);
    ComboBoxLan->setGeometry(5, 19, 130, 22);
    ComboBoxLan->setIconSize(QSize(14, 12));
    // Ten language entries; entry i takes flag i and the language's name written in that language.
    for (int i = 0; i < 10; ++i)
        ComboBoxLan->addItem(QIcon(QPixmap::fromImage(LanguageFlags[std::size_t(i)])),
                             QString::fromUtf8(kLanguageNames[i]));
    connect(ComboBoxLan, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxLanChange(); });

    // The size list takes the room of narrower gaps: its longest entries ("Маленькое
    // окно", "中くらいのウィンドウ 1") would be cut at 130.
    ComboBoxSol = new QComboBox(TabSheet1);
    ComboBoxSol->setGeometry(143, 20, 130, 21);
    // One entry per GameTables::Games element, in order, so a list index is also a Games index for
    // ComboBoxSolChange and GameEntryOf.
    for (const auto& g : GameTables::Games)
        ComboBoxSol->addItem(QString::fromUtf8(g.name));
    connect(ComboBoxSol, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxSolChange(); });

    ComboBoxWSize = new QComboBox(TabSheet1);
    ComboBoxWSize->setGeometry(281, 19, 149, 21);
    // Five sizes; entry i stands for WindowSize i+1.
    for (int i = 0; i < 5; ++i)
        ComboBoxWSize->addItem(Texts::Tx(Texts::WindowSizeNames[i]));
    connect(ComboBoxWSize, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxWSizeChange(); });

    GroupBox1 = new QGroupBox(TabSheet1);
    GroupBox1->setGeometry(5, 50, 200, 120);
    CheckBox1 = new QCheckBox(GroupBox1);
    CheckBox1->setGeometry(15, 20, 180, 22);
    CheckBox3 = new QCheckBox(GroupBox1);
    CheckBox3->setGeometry(15, 55, 180, 22);
    CheckBoxCur = new QCheckBox(GroupBox1);
    CheckBoxCur->setGeometry(15, 90, 180, 22);
    connect(CheckBox1, &QCheckBox::toggled, this, [this](bool) { CheckBox1Click(); });
    connect(CheckBox3, &QCheckBox::toggled, this, [this](bool) { CheckBox3Click(); });
    connect(CheckBoxCur, &QCheckBox::toggled, this, [this](bool) { CheckBoxCurClick(); });
    // A click emits toggled and then clicked. CheckBoxCurClick re-applies the cursors of the main
    // window only, and CheckBoxCurMouseUp then also re-applies the dialog's. A change made from
    // code emits only toggled.
    connect(CheckBoxCur, &QCheckBox::clicked, this, [this](bool) { CheckBoxCurMouseUp(); });

    RadioGroup2 = new TRadioGroup(3, TabSheet1);
    // Reaches to just short of the flag: the move modes read long in some languages.
    RadioGroup2->setGeometry(5, 175, 258, 120);
    // Items are re-placed 30 px apart and 244 px wide, inside the wider group.
    for (int i = 0; i < 3; ++i)
        RadioGroup2->Item(i)->setGeometry(10, 24 + i * 30, 244, 24);
    RadioGroup2->OnClick = [this] { RadioGroup2Click(); };

    ImageFlag = platform::newPictureAt(TabSheet1, 270, 125, 100, 100);
    ButtonDLLCalendar = CardsButton(TabSheet1, 120, 305, 200, QStringLiteral("QyvCalendar01"));

    // Cards
    ComboBox1 = new QComboBox(TabSheet2);
    ComboBox1->setGeometry(115, 30, 200, 22);
    ComboBox1->setIconSize(QSize(14, 12));
    // Forty-eight face decks, each shown with the flag of the country it comes from.
    for (int i = 0; i < 48; ++i)
        ComboBox1->addItem(QIcon(QPixmap::fromImage(LanguageFlags[std::size_t(DeckFlagLanguage(i))])),
                           Texts::Tx(Texts::FaceDeckNames[i]));
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox1Change(); });
    Image1 = platform::newPictureAt(TabSheet2, 85, 90, 260, 96);
    ButtonDLLCardsA_1 = CardsButton(TabSheet2, 85, 215, 260, QStringLiteral("QyvCards06A"));
    ButtonDLLCardsB_1 = CardsButton(TabSheet2, 85, 251, 260, QStringLiteral("QyvCards06B"));
    ButtonDLLCardsC_1 = CardsButton(TabSheet2, 85, 287, 260, QStringLiteral("QyvCards06C"));

    // Decks
    ComboBox2 = new QComboBox(TabSheet3);
    ComboBox2->setGeometry(105, 60, 220, 21);
    for (int i = 0; i < 13; ++i)
        ComboBox2->addItem(Texts::Tx(Texts::BackDeckNames[i]));
    connect(ComboBox2, &QComboBox::currentIndexChanged, this, [this](int) { ComboBox2Change(); });
    RadioGroup3 = new TRadioGroup(3, TabSheet3);
    // Wider to the left than the list above it: the longer translations need the room.
    RadioGroup3->setGeometry(81, 105, 160, 105);
    for (int i = 0; i < 3; ++i)
        RadioGroup3->Item(i)->setGeometry(6, 22 + i * 26, 152, 22);
    RadioGroup3->OnClick = [this] { RadioGroup3Click(); };
    ImageDeck = platform::newPictureAt(TabSheet3, 250, 112, 71, 96);
    ButtonDLLCardsB_2 = CardsButton(TabSheet3, 105, 240, 220, QStringLiteral("QyvCards06B"));

    // Fonts
    ComboBoxFont = new QComboBox(TabSheet4);
    ComboBoxFont->setGeometry(115, 75, 200, 21);
    for (int i = 0; i < 3; ++i)
        ComboBoxFont->addItem(Texts::Tx(Texts::FontRoleNames[i]));
    // A fourth role, index 3, which RoleName and RolePercent map to the Conew font settings.
    ComboBoxFont->addItem(QStringLiteral("Особый шрифт 2"));
    ComboBoxFont->setCurrentIndex(0);
    connect(ComboBoxFont, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxFontChange(); });
    FontComboBox1 = new QFontComboBox(TabSheet4);
    FontComboBox1->setGeometry(115, 115, 200, 20);
    connect(FontComboBox1, &QFontComboBox::currentFontChanged, this, [this](const QFont&) { FontComboBox1Change(); });
    Label2 = new QLabel(TabSheet4);
    // Taller and wider than a one-line label of the dialog's own font: the role
    // fonts and some scripts need the room.
    Label2->setGeometry(135, 135, 160, 19);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    SpinEdit1 = new QSpinBox(TabSheet4);
    SpinEdit1->setGeometry(190, 154, 51, 22);
    // The scale runs from 50 to 150 percent and starts at 100 until a role is chosen.
    SpinEdit1->setRange(50, 150);
    SpinEdit1->setValue(100);
    connect(SpinEdit1, &QSpinBox::valueChanged, this, [this](int) { SpinEdit1Change(); });
    Button2 = new QPushButton(TabSheet4);
    Button2->setGeometry(80, 185, 270, 25);
    connect(Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    Label1 = new QLabel(TabSheet4);
    Label1->setGeometry(80, 215, 270, 110);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    Label1->setStyleSheet(QStringLiteral("color: red"));

    // BG
    GroupBoxBG = new QGroupBox(TabSheet5);
    GroupBoxBG->setGeometry(95, 70, 250, 150);
    ComboBoxBG1 = new QComboBox(GroupBoxBG);
    ComboBoxBG1->setGeometry(25, 45, 200, 21);
    for (int i = 0; i < 10; ++i)
        ComboBoxBG1->addItem(Texts::Tx(Texts::BackgroundNames[i]));
    connect(ComboBoxBG1, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxBG1Change(); });
    ComboBoxBG2 = new QComboBox(GroupBoxBG);
    ComboBoxBG2->setGeometry(25, 90, 200, 21);
    for (int i = 0; i < 7; ++i)
        ComboBoxBG2->addItem(Texts::Tx(Texts::BackgroundColorNames[i]));
    connect(ComboBoxBG2, &QComboBox::currentIndexChanged, this, [this](int) { ComboBoxBG2Change(); });
    ButtonDLLBackG_1 = CardsButton(TabSheet5, 95, 250, 250, QStringLiteral("QyvBackG03"));

    for (TQyvCardsButton* b : DownloadButtons())
        b->SetFontColor(platform::clYellow);
    // Library 2 has two buttons, one on the Cards tab and one on the Decks tab. Every button only
    // starts a download; DownloadAddOnLibrary then refreshes all six.
    connect(ButtonDLLCardsA_1, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(1); });
    connect(ButtonDLLCardsB_1, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(2); });
    connect(ButtonDLLCardsB_2, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(2); });
    connect(ButtonDLLBackG_1, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(3); });
    connect(ButtonDLLCalendar, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(4); });
    connect(ButtonDLLCardsC_1, &QPushButton::clicked, this, [] { AddOnDownloads::DownloadAddOnLibrary(8); });
}

void TFormOptions::registerCaptions()
{
    using namespace Texts;
    Language::Title(this, Language::From(TxtOptions));
    // The tab texts are set by index, in the order the tabs were added in createControls.
    Language::Register(this, [this] {
        const TText* tabs[] = {&TxtTabGeneral, &TxtTabCards, &TxtDecks, &TxtTabFonts, &TxtTabBG};
        for (int i = 0; i < 5; ++i)
            PageControl1->setTabText(i, Tx(*tabs[i]));
    });
    Language::Register(GroupBox1, [this] { GroupBox1->setTitle(Tx(TxtMultimedia)); });
    Language::Register(RadioGroup2, [this] { RadioGroup2->setTitle(Tx(TxtControl)); });
    for (int i = 0; i < 3; ++i)
        Language::Caption(RadioGroup2->Item(i), MoveModeNames[i]);
    Language::Register(RadioGroup3, [this] { RadioGroup3->setTitle(Tx(TxtDecks)); });
    for (int i = 0; i < 3; ++i)
        Language::Caption(RadioGroup3->Item(i), BackModeNames[i]);
    Language::Caption(CheckBox1, TxtSound);
    Language::Caption(CheckBox3, TxtGifAnimation);
    Language::Caption(CheckBoxCur, TxtYellowCursor);
    Language::Items(ComboBoxWSize, WindowSizeNames);
    // WindowSize and BackgroundNo are stored from 1, hence the -1. The face and back deck numbers
    // and BackgroundColorIndex are stored from 0 and used as they are.
    Language::Register(ComboBoxWSize, [this] { SetIndexQuietly(ComboBoxWSize, Settings::WindowSize - 1); });
    Language::Items(ComboBoxSol, GameNames);
    Language::Register(ComboBoxSol,
                       [this] { SetIndexQuietly(ComboBoxSol, Options::GameEntryOf(GameState::CurrentGameId)); });
    Language::Items(ComboBox1, FaceDeckNames);
    Language::Register(ComboBox1, [this] { SetIndexQuietly(ComboBox1, Settings::FaceDeckNo); });
    Language::Items(ComboBox2, BackDeckNames);
    Language::Register(ComboBox2, [this] { SetIndexQuietly(ComboBox2, Settings::BackDeckNo); });
    Language::Items(ComboBoxFont, FontRoleNames);
    Language::Caption(Label2, TxtScalePercent);
    Language::Caption(Button2, TxtDefault);
    Language::Caption(Label1, TxtFontsAttention);
    Language::Register(GroupBoxBG, [this] { GroupBoxBG->setTitle(Tx(TxtBackground)); });
    Language::Items(ComboBoxBG1, BackgroundNames);
    Language::Register(ComboBoxBG1, [this] { SetIndexQuietly(ComboBoxBG1, Settings::BackgroundNo - 1); });
    Language::Items(ComboBoxBG2, BackgroundColorNames);
    Language::Register(ComboBoxBG2, [this] { SetIndexQuietly(ComboBoxBG2, Settings::BackgroundColorIndex); });
    const std::vector<std::pair<TQyvCardsButton*, int>> downloads = {
        {ButtonDLLCardsA_1, 1}, {ButtonDLLCardsB_1, 2}, {ButtonDLLCardsC_1, 8},
        {ButtonDLLCardsB_2, 2}, {ButtonDLLBackG_1, 3},  {ButtonDLLCalendar, 4}};
    // Each hint names the library file. For example, library 4 gives the download text followed by
    // "QyvCalendar01.dll"; the file name is captured by value.
    for (const auto& [button, which] : downloads) {
        const QString file = AddOnDownloads::LibraryFileOf(which);
        Language::Hint(button, [file] { return Tx(TxtDownload) + QLatin1Char(' ') + file; });
    }
    Language::Register(ImageFlag, [this] { DrawLanguageFlag(); });
    Language::Register(Image00, [this] { DrawCaption(); });
    Language::Register(ComboBoxLan, [this] { SetIndexQuietly(ComboBoxLan, Texts::LanguageIndex); });
}

void TFormOptions::registerFonts()
{
    // The OK button takes the "times" row at 20; the other listed controls take "serif" at 16.
    FontsAndCursors::RegisterFontRow(Button1, QStringLiteral("times"), 20, true);
    for (QWidget* w : std::initializer_list<QWidget*>{
             PageControl1, ComboBoxLan, RadioGroup2, GroupBox1, CheckBox1, CheckBox3, ComboBox1, ComboBox2,
             RadioGroup3, ComboBoxFont, FontComboBox1, SpinEdit1, Label1, Label2, Button2, ButtonDLLCardsA_1,
             ButtonDLLCardsB_1, ButtonDLLCardsC_1, ButtonDLLCardsB_2, ButtonDLLBackG_1, ButtonDLLCalendar})
        FontsAndCursors::RegisterFontRow(w, QStringLiteral("serif"), 16);
}

// ---------------------------------------------------------------------------------

void TFormOptions::showEvent(QShowEvent* e)
{
    // FormShow runs after the base class, on every showing, so each opening redraws the pictures
    // and reloads the settings.
    QDialog::showEvent(e);
    FormShow();
}

void TFormOptions::FormShow()
{
    if (Form1) {
        const QRect r = Form1->frameGeometry();
        // Centred over the main window when there is one.
        move(r.center() - QPoint(width() / 2, height() / 2));
    }
    FillButtonFace(Image01);
    const QImage icon = platform::resources::image(QStringLiteral("Options"));
    if (!icon.isNull()) {
        Image01->canvas().draw(0, 0, icon);
    } else if (!CardPictures::SuitPngs[4].isNull()) {
        // Without its own picture the corner shows the spade of the current deck.
        CardPictures::DrawImageScaled(4, 4, CardPictures::SuitPngs[4], Image01->canvas(), 40, 40);
    }
    Image01->invalidate();

    DrawCaption();

    QImage div = platform::resources::image(QStringLiteral("GDivider260"));
    FillButtonFace(ImageDiv);
    if (!div.isNull()) {
        // The divider picture is stretched to 590x6. Without it, two flat strips of grey and white
        // are drawn instead.
        DrawHelpers::ResizePngSmooth(div, 590, 6);
        ImageDiv->canvas().draw(0, 0, div);
    } else {
        platform::Canvas& c = ImageDiv->canvas();
        c.brush.color = 0x00A0A0A0;
        c.fillRect(0, 2, 590, 3);
        c.brush.color = platform::clWhite;
        c.fillRect(0, 3, 590, 4);
    }
    ImageDiv->invalidate();

    // Other windows may have changed the settings since the last showing.
    SetIndexQuietly(ComboBoxSol, Options::GameEntryOf(GameState::CurrentGameId));
    SetIndexQuietly(ComboBoxWSize, Settings::WindowSize - 1);
    SetIndexQuietly(ComboBox1, Settings::FaceDeckNo);
    SetIndexQuietly(ComboBox2, Settings::BackDeckNo);
    SetIndexQuietly(ComboBoxBG1, Settings::BackgroundNo - 1);
    SetIndexQuietly(ComboBoxBG2, Settings::BackgroundColorIndex);

    // Card pictures are made sure of before the face and back previews are drawn, and the download
    // buttons are rechecked last.
    ShowOptionsAnimation();
    CardPictures::EnsureCardPictures();
    DrawFacePreview();
    DrawBackPreview();
    DrawLogo();
    Options::ApplyCursorSet(true);
    AddOnDownloads::UpdateDownloadButtons();
}

void TFormOptions::keyPressEvent(QKeyEvent* e)
{
    // Escape closes the dialog here, without passing the key to QDialog.
    if (e->key() == Qt::Key_Escape) {
        close();
        return;
    }
    QDialog::keyPressEvent(e);
}

void TFormOptions::ShowOptionsAnimation()
{
    // The movie is built once, from resource bytes held in a QBuffer that the dialog owns. Without
    // the resource, nothing is shown.
    if (!movie_) {
        QByteArray bytes = platform::resources::find(QStringLiteral("GOptions"));
        if (bytes.isEmpty())
            return;
        auto* buffer = new QBuffer(this);
        buffer->setData(bytes);
        movie_ = new QMovie(buffer, QByteArray(), this);
        RxGIFAn1->setMovie(movie_);
    }
    RxGIFAn1->show();
    if (Settings::GifAnimationOn) {
        movie_->start();
    } else {
        movie_->stop();
        // A GIF reads forward only: step to the standing frame one by one (a movie that
        // never ran knows no frame count yet, so a direct jump would show nothing).
        movie_->jumpToFrame(0);
        // The loop stops at frame 26, or as soon as a jump fails to advance. Example: a 10-frame
        // GIF rests on frame 9.
        for (int i = 1; i <= 26 && movie_->currentFrameNumber() == i - 1; ++i)
            movie_->jumpToFrame(i);
    }
}

void TFormOptions::DrawFacePreview()
{
    // The main window's card size and scale are saved, replaced by 71x96 at scale 1 for drawing,
    // and restored. The preview therefore looks the same at any window size.
    const int w = CardWidth, h = CardHeight;
    const double s = Scaling::Scale;
    CardWidth = 71;
    CardHeight = 96;
    Scaling::Scale = 1.0;
    platform::Canvas& c = Image1->canvas();
    c.brush.color = ButtonFaceOf(Image1);
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(0, 0, c.width(), c.height());
    // Jack of hearts, queen of diamonds, king of clubs, ace of spades.
    const TCardCode codes[4] = {TCardCode('\xC2', '\xF7'), TCardCode('\xC4', '\xE1'), TCardCode('\xCA', '\xEA'),
                                TCardCode('\xD2', '\xEF')};
    // Cards are placed 63 px apart at x 0, 63, 126 and 189, each overlapping the next by 8. The
    // last ends at 260, the picture's width.
    for (int i = 0; i < 4; ++i)
        CardDrawing::DrawCardFace(i * 63, 0, codes[i], c);
    Image1->invalidate();
    CardWidth = w;
    CardHeight = h;
    Scaling::Scale = s;
}

void TFormOptions::DrawBackPreview()
{
    const int w = CardWidth, h = CardHeight;
    const double s = Scaling::Scale;
    CardWidth = 71;
    CardHeight = 96;
    Scaling::Scale = 1.0;
    // The back is chosen again before drawing, so the preview follows the newly picked deck and
    // mode.
    CardDrawing::ChooseCardBack();
    CardDrawing::DrawCardBack(0, 0, ImageDeck->canvas());
    ImageDeck->invalidate();
    CardWidth = w;
    CardHeight = h;
    Scaling::Scale = s;
}

void TFormOptions::DrawLogo()
{
    FillButtonFace(ImageLogo);
    // The logo is drawn only when the current game code has table information; otherwise the area
    // stays plain.
    if (GameTables::GameInfoOf(GameState::CurrentGameId))
        GameTables::DrawGameLogo(GameState::CurrentGameId, 0, 0, true, ImageLogo->canvas(),
                                 ImageLogo->canvas().width());
    ImageLogo->invalidate();
}

void TFormOptions::DrawCaption()
{
    FillButtonFace(Image00);
    const QImage cap = platform::resources::image(QStringLiteral("GOptionsCap"));
    if (!cap.isNull()) {
        // The caption picture and its text fallback both start at x 178.
        Image00->canvas().draw(178, 0, cap);
    } else {
        // Without its picture the caption is the window's title in large type.
        platform::Canvas& c = Image00->canvas();
        c.brush.style = platform::BrushStyle::Clear;
        c.font.bold = true;
        c.font.height = 30;
        c.font.color = 0x00206090;
        c.textOut(178, 6, Texts::Tx(Texts::TxtOptions));
    }
    Image00->invalidate();
}

void TFormOptions::DrawLanguageFlag()
{
    platform::Canvas& c = ImageFlag->canvas();
    c.brush.color = platform::clWhite;
    c.brush.style = platform::BrushStyle::Solid;
    c.fillRect(0, 0, c.width(), c.height());
    // Tx(LanguageCodes) gives the current language's code, so the flag follows a language change.
    const QImage flag = platform::resources::image(QStringLiteral("FFlag") + Texts::Tx(Texts::LanguageCodes));
    if (!flag.isNull())
        c.draw(0, 0, flag);
    ImageFlag->invalidate();
}

// --- General ----------------------------------------------------------------------

void TFormOptions::Button1Click()
{
    Celebration::PlayClickSound(QStringLiteral("WavClick"), 0, Settings::SoundOn);
    accept();
}

void TFormOptions::CheckBox1Click()
{
    Settings::SoundOn = CheckBox1->isChecked();
}

void TFormOptions::CheckBox3Click()
{
    // Returns at once while the main menu is not active.
    if (!GameState::MenuActive)
        return;
    Settings::GifAnimationOn = CheckBox3->isChecked();
    ShowOptionsAnimation();
    if (!Form1)
        return;
    for (platform::AnimatedPicture* gif : {Form1->RxGIFAnL, Form1->RxGIFAnR}) {
        if (!gif || !gif->isLoaded())
            continue;
        // Each loaded menu animation goes back to frame 0, then runs or stays still according to
        // the new setting.
        gif->jumpToFrame(0);
        if (Settings::GifAnimationOn)
            gif->start();
        else
            gif->stop();
    }
}

void TFormOptions::CheckBoxCurClick()
{
    Settings::YellowCursor = CheckBoxCur->isChecked();
    // The main window's cursors change on the toggle; the dialog's own follow in
    // CheckBoxCurMouseUp.
    Options::ApplyCursorSet(false);
}

void TFormOptions::CheckBoxCurMouseUp()
{
    Options::ApplyCursorSet(true);
}

void TFormOptions::RadioGroup2Click()
{
    const int i = RadioGroup2->ItemIndex();
    // No selection (-1) leaves MoveMode as it was.
    if (i >= 0 && i <= 2)
        Settings::MoveMode = i;
}

void TFormOptions::ComboBoxLanChange()
{
    const int i = ComboBoxLan->currentIndex();
    if (i < 0)
        return;
    Language::SetLanguage(i);
    // The calendar pictures are laid out again only while the main menu is showing.
    if (GameState::MenuActive)
        MenuDecorations::LayoutCalendarImages();
}

void TFormOptions::ComboBoxSolChange()
{
    const int i = ComboBoxSol->currentIndex();
    if (i < 0 || i >= GameTables::GameCount)
        return;
    // The game code, its server code and its group are all taken from the same list entry. The
    // main menu and the window title then show the new game.
    const int code = GameTables::Games[std::size_t(i)].code;
    GameState::CurrentGameId = code;
    Settings::ServerGameCode = Settings::ServerGameCodeFor(code);
    GameState::CurrentGroup = GameTables::GameGroupOf(code);
    if (Form1) {
        StartScreen::ShowMainMenu(0, 1);
        QString name;
        GameTables::GameNameOf(name);
        Form1->setWindowTitle(Texts::Tx(Texts::ProductNames) + QStringLiteral(" - ") + name);
    }
    DrawLogo();
}

void TFormOptions::ComboBoxWSizeChange()
{
    const int entry = ComboBoxWSize->currentIndex();
    if (entry >= 0)
        Settings::WindowSize = entry + 1;
    // No entry (the stored size was removed for this screen): the size falls back to
    // the largest that fits, which the list then shows.
    QString hint;
    if (Form1) {
        // ApplyWindowSize can settle on another size, so the list is re-selected from WindowSize
        // afterwards.
        WindowSize::ApplyWindowSize(*Form1);
        Options::RefreshMenuButtons();
    }
    SetIndexQuietly(ComboBoxWSize, Settings::WindowSize - 1);
    // Sizes 1, 3, 4 and 5 get their pixel size as a hint; for example, 3 gives "990 x 650". Size 2
    // gets an empty hint, which clears the tooltips.
    switch (Settings::WindowSize) {
    case 1: hint = QStringLiteral("760 x 500"); break;
    case 3: hint = QStringLiteral("990 x 650"); break;
    case 4: hint = QStringLiteral("1290 x 850"); break;
    case 5: hint = QStringLiteral("1520 x 1000"); break;
    default: break;
    }
    setToolTip(hint);
    ComboBoxWSize->setToolTip(hint);
    ComboBoxSol->setToolTip(hint);
    // The deck lists are re-selected and the face preview redrawn after the resize.
    SetIndexQuietly(ComboBox1, Settings::FaceDeckNo);
    SetIndexQuietly(ComboBox2, Settings::BackDeckNo);
    DrawFacePreview();
}

// --- Cards and decks ----------------------------------------------------------------

void TFormOptions::ComboBox1Change()
{
    const int i = ComboBox1->currentIndex();
    if (i < 0)
        return;
    Settings::FaceDeckNo = i;
    // A face deck that fails to load falls back to deck 0, and the list shows it.
    if (!CardPictures::LoadCardFaces()) {
        Settings::FaceDeckNo = 0;
        SetIndexQuietly(ComboBox1, 0);
    }
    DrawFacePreview();
}

void TFormOptions::ComboBox2Change()
{
    const int i = ComboBox2->currentIndex();
    if (i < 0)
        return;
    Settings::BackDeckNo = i;
    // Backs 8 to 11 force the third mode and allow only that one. Leaving that range while in the
    // third mode switches to the first. Example: choosing 9 selects mode 2, and then choosing 3
    // selects mode 0.
    const bool tenBacks = i >= 8 && i <= 11;
    if (tenBacks) {
        RadioGroup3->SetItemIndex(2);
    } else if (RadioGroup3->ItemIndex() == 2) {
        RadioGroup3->SetItemIndex(0);
    }
    RadioGroup3->Item(0)->setEnabled(!tenBacks);
    RadioGroup3->Item(1)->setEnabled(!tenBacks);
    RadioGroup3->Item(2)->setEnabled(tenBacks);
    if (!CardPictures::LoadCardBacks()) {
        Settings::BackDeckNo = 0;
        SetIndexQuietly(ComboBox2, 0);
    }
    DrawBackPreview();
}

void TFormOptions::RadioGroup3Click()
{
    const int i = RadioGroup3->ItemIndex();
    if (i < 0)
        return;
    // Items 0 and 2 set the flag and item 1 clears it, matching FillOptionControls' choice of item
    // 0 or 1.
    Settings::BackModeFlag = i != 1;
    DrawBackPreview();
}

// --- Fonts ----------------------------------------------------------------------------

void TFormOptions::ComboBoxFontChange()
{
    // No selection counts as role 0.
    const int role = std::max(0, ComboBoxFont->currentIndex());
    {
        const QSignalBlocker block(FontComboBox1);
        FontComboBox1->setCurrentFont(QFont(RoleName(role)));
        // A family this system lacks still shows its stored name.
        FontComboBox1->setEditText(RoleName(role));
    }
    // Blocked so that showing the role's percent does not write it back and re-apply the fonts.
    const QSignalBlocker block(SpinEdit1);
    SpinEdit1->setValue(RolePercent(role));
}

void TFormOptions::FontComboBox1Change()
{
    const int role = std::max(0, ComboBoxFont->currentIndex());
    const QString name = FontComboBox1->currentFont().family();
    if (name.isEmpty())
        return;
    RoleName(role) = name;
    FontsAndCursors::ApplyFormFonts();
}

void TFormOptions::SpinEdit1Change()
{
    const int v = SpinEdit1->value();
    // A value outside 50 to 150 is not stored.
    if (v < 50 || v > 150)
        return;
    RolePercent(std::max(0, ComboBoxFont->currentIndex())) = v;
    FontsAndCursors::ApplyFormFonts();
}

void TFormOptions::Button2Click()
{
    // Restores the default families and 100 percent for all four roles, applies them, and reloads
    // the font and scale controls for the selected role.
    Settings::FontTimesName = QStringLiteral("Comic Sans MS");
    Settings::FontSerifName = QStringLiteral("Comic Sans MS");
    Settings::FontCouriName = QStringLiteral("Fixedsys");
    Settings::FontConewName = QStringLiteral("Courier New");
    Settings::FontTimesPercent = Settings::FontSerifPercent = Settings::FontCouriPercent =
        Settings::FontConewPercent = 100;
    FontsAndCursors::ApplyFormFonts();
    ComboBoxFontChange();
}

// --- Backgrounds ------------------------------------------------------------------------

void TFormOptions::afterBackgroundChange()
{
    // A background that fails to load falls back to background 2 with colour 0, and both lists are
    // re-selected to match.
    if (!CardPictures::LoadTableBackground()) {
        Settings::BackgroundNo = 2;
        Settings::BackgroundColorIndex = 0;
        SetIndexQuietly(ComboBoxBG1, 1);
        SetIndexQuietly(ComboBoxBG2, 0);
    }
}

void TFormOptions::ComboBoxBG1Change()
{
    const int i = ComboBoxBG1->currentIndex();
    if (i < 0)
        return;
    Settings::BackgroundNo = i + 1;
    afterBackgroundChange();
    // Choosing any background makes the colour list usable again.
    ComboBoxBG2->setEnabled(true);
    if (!Form1)
        return;
    // The new table background is painted onto the main window, which is invalidated and has its
    // buttons refreshed. While the menu shows, its caption, calendar, icon bar and candles are
    // laid out again over it.
    if (!CardPictures::TableBackground.isNull())
        Form1->FormCanvas().draw(0, 0, CardPictures::TableBackground);
    Form1->FormArea()->invalidate();
    Options::RefreshMenuButtons();
    if (GameState::MenuActive) {
        StartScreen::DrawGameCaption(0, StartScreen::GameCaptionSize);
        MenuDecorations::LayoutCalendarImages();
        MenuDecorations::PlaceIconBar();
        MenuDecorations::PlaceCandles();
    }
}

void TFormOptions::ComboBoxBG2Change()
{
    const int i = ComboBoxBG2->currentIndex();
    if (i < 0)
        return;
    Settings::BackgroundColorIndex = i;
    afterBackgroundChange();
    // The table colour is set after the fallback check, so a failed load still gets colour 0.
    CardPictures::SetTableColor();
    if (!Form1)
        return;
    if (!CardPictures::TableBackground.isNull())
        Form1->FormCanvas().draw(0, 0, CardPictures::TableBackground);
    Form1->FormArea()->invalidate();
    Options::RefreshMenuButtons();
    if (GameState::MenuActive) {
        StartScreen::DrawGameCaption(0, StartScreen::GameCaptionSize);
        MenuDecorations::LayoutCalendarImages();
        MenuDecorations::PlaceIconBar();
        MenuDecorations::PlaceCandles();
    }
}

// ---------------------------------------------------------------------------------

namespace Options {

QCursor ArrowCursors(int set)
{
    // The program's cursors are animated; only their first frame is returned.
    return FontsAndCursors::CursorOf(FontsAndCursors::CursorKind::Arrow, set).FrameAt(0);
}

QCursor HandCursors(int set)
{
    return FontsAndCursors::CursorOf(FontsAndCursors::CursorKind::Hand, set).FrameAt(0);
}

// The same system wait cursor for both sets.
QCursor WaitCursors(int /*set*/)
{
    // The yellow set has no wait cursor of its own.
    return QCursor(Qt::WaitCursor);
}

QCursor IBeamCursors(int set)
{
    return FontsAndCursors::CursorOf(FontsAndCursors::CursorKind::IBeam, set).FrameAt(0);
}

int GameEntryOf(int gameCode)
{
    // A linear search for the list entry that holds the game code; an unknown code gives -1.
    for (std::size_t i = 0; i < GameTables::Games.size(); ++i)
        if (GameTables::Games[i].code == gameCode)
            return int(i);
    return -1;
}

void FillOptionControls(int screenWidth, int screenHeight)
{
    TFormOptions* f = FormOptions;
    if (!f)
        return;
    // Code-set check boxes run their handlers, which copy the state back.
    f->CheckBox1->setChecked(Settings::SoundOn);
    f->CheckBox3->setChecked(Settings::GifAnimationOn);
    f->CheckBoxCur->setChecked(Settings::YellowCursor);
    SetIndexQuietly(f->ComboBoxLan, Texts::LanguageIndex);
    // SetItemIndex does not run OnClick, so loading MoveMode here writes nothing back.
    f->RadioGroup2->SetItemIndex(Settings::MoveMode);
    SetIndexQuietly(f->ComboBox1, Settings::FaceDeckNo);
    SetIndexQuietly(f->ComboBox2, Settings::BackDeckNo);
    SetIndexQuietly(f->ComboBoxFont, 0);

    const int entry = GameEntryOf(GameState::CurrentGameId);
    if (entry >= 0)
        SetIndexQuietly(f->ComboBoxSol, entry);

    // The back mode is loaded first and then overridden by the third item for backs 8 to 11, with
    // the items enabled exactly as in ComboBox2Change.
    f->RadioGroup3->SetItemIndex(Settings::BackModeFlag ? 0 : 1);
    const bool tenBacks = Settings::BackDeckNo >= 8 && Settings::BackDeckNo <= 11;
    if (tenBacks)
        f->RadioGroup3->SetItemIndex(2);
    f->RadioGroup3->Item(0)->setEnabled(!tenBacks);
    f->RadioGroup3->Item(1)->setEnabled(!tenBacks);
    f->RadioGroup3->Item(2)->setEnabled(tenBacks);

    SetIndexQuietly(f->ComboBoxBG1, Settings::BackgroundNo - 1);
    SetIndexQuietly(f->ComboBoxBG2, Settings::BackgroundColorIndex);
    // The colour list is disabled only for background number 0.
    f->ComboBoxBG2->setEnabled(Settings::BackgroundNo != 0);

    // The thresholds are the window sizes plus 20 px of height. Example: on a 1366x768 screen,
    // size 3 fits but sizes 4 and 5 do not, so the list holds 3 entries.
    WindowSize3Hidden = screenWidth < 990 || screenHeight < 670;
    WindowSize4Hidden = screenWidth < 1290 || screenHeight < 870;
    WindowSize5Hidden = screenWidth < 1520 || screenHeight < 1020;
    {
        const QSignalBlocker block(f->ComboBoxWSize);
        const int keep = f->ComboBoxWSize->currentIndex();
        f->ComboBoxWSize->clear();
        const int count = WindowSize3Hidden ? 2 : WindowSize4Hidden ? 3 : WindowSize5Hidden ? 4 : 5;
        for (int i = 0; i < count; ++i)
            f->ComboBoxWSize->addItem(Texts::Tx(Texts::WindowSizeNames[i]));
        // The previous entry is kept when it still exists. Otherwise nothing is selected: for
        // example, the fifth entry on a screen that allows only three.
        f->ComboBoxWSize->setCurrentIndex(keep < count ? keep : -1);
    }

    // The font and scale controls are loaded for the first role, and the logo is drawn for the
    // current game.
    f->ComboBoxFontChange();
    f->DrawLogo();
}

void FillOptionControls()
{
    const QScreen* s = ScreenOfMainWindow();
    // Without any screen, a 1920x1080 screen is assumed.
    const QSize size = s ? s->size() : QSize(1920, 1080);
    FillOptionControls(size.width(), size.height());
}

void ApplyCursorSet(bool dialogToo)
{
    // Set 1 is the yellow cursor set and 0 the normal one.
    const int set = Settings::YellowCursor ? 1 : 0;
    using FontsAndCursors::CursorKind;
    // The program's own cursors are animated; SetCursorOf keeps them running.
    const auto arrow = [set](QWidget* w) { FontsAndCursors::SetCursorOf(w, CursorKind::Arrow, set); };
    const auto hand = [set](QWidget* w) { FontsAndCursors::SetCursorOf(w, CursorKind::Hand, set); };
    if (dialogToo && FormOptions) {
        TFormOptions* f = FormOptions;
        for (QWidget* w : std::initializer_list<QWidget*>{f, f->TabSheet1, f->TabSheet2, f->TabSheet3, f->TabSheet4,
                                                          f->TabSheet5, f->GroupBox1, f->RadioGroup2,
                                                          f->RadioGroup3, f->GroupBoxBG})
            arrow(w);
        // Clickable controls take the hand cursor; frames, pages and groups take the arrow.
        std::vector<QWidget*> hands = {f->PageControl1, f->Button1,     f->ComboBoxLan,   f->ComboBoxSol,
                                       f->CheckBox1,    f->CheckBox3,   f->CheckBoxCur,   f->ComboBox1,
                                       f->ComboBox2,    f->ComboBoxFont, f->FontComboBox1, f->Button2,
                                       f->ComboBoxBG1,  f->ComboBoxBG2};
        for (int i = 0; i < 3; ++i) {
            hands.push_back(f->RadioGroup2->Item(i));
            hands.push_back(f->RadioGroup3->Item(i));
        }
        for (TQyvCardsButton* b : f->DownloadButtons())
            hands.push_back(b);
        for (QWidget* w : hands)
            hand(w);
        FontsAndCursors::SetCursorOf(f->SpinEdit1, CursorKind::IBeam, set);
        // The size list falls back to the default cursor.
        f->ComboBoxWSize->unsetCursor();
    }
    if (Form1) {
        arrow(Form1);
        if (Form1->FormArea())
            arrow(Form1->FormArea());
        for (QWidget* b : std::initializer_list<QWidget*>{Form1->Button1, Form1->Button2, Form1->Button3,
                                                          Form1->Button4, Form1->Button5, Form1->Button6,
                                                          Form1->Button7, Form1->Button8, Form1->Button9,
                                                          Form1->Button10, Form1->Button11})
            if (b)
                hand(b);
    }
    // Cursors registered elsewhere are applied last, after the widgets set here.
    FontsAndCursors::ApplyRegisteredCursors();
}

void RefreshMenuButtons()
{
    if (!Form1)
        return;
    // Only forces a repaint of the listed buttons and panels that exist; nothing is laid out.
    for (QWidget* w : std::initializer_list<QWidget*>{Form1->Button1, Form1->Button2, Form1->Button3,
                                                      Form1->Button4, Form1->Button5, Form1->Button6,
                                                      Form1->Button9, Form1->Button10, Form1->Button11,
                                                      Form1->Panel1, Form1->Panel2, Form1->Panel3, Form1->Panel4})
        if (w)
            w->update();
}

void CreateOptionsDialog()
{
    // Only one dialog is ever made; it is parented to the main window and kept in FormOptions.
    if (FormOptions)
        return;
    FormOptions = new TFormOptions(Form1);
    {
        // The boxes only take the settings' own state here: their handlers would restart
        // the menu's animations and re-apply the cursors for nothing.
        const QSignalBlocker sound(FormOptions->CheckBox1), gifs(FormOptions->CheckBox3),
            cursors(FormOptions->CheckBoxCur);
        FillOptionControls();
    }
    // The language is applied after the controls hold the settings, so the registered callbacks
    // re-select those values.
    Language::ApplyLanguage();
}

void ShowOptionsDialog()
{
    // Creates the dialog on first use; every later call shows the same one again.
    CreateOptionsDialog();
    platform::presenter().exec(*FormOptions);
}

} // namespace Options

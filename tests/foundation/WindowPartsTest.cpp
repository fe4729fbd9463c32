// The window parts' caption fitting, measured on the pixels Qt draws.
#include "foundation/Qyv_FWindowParts.h"
#include "support/TextInk.h"

#include <QCheckBox>
#include <QLabel>
#include <gtest/gtest.h>

// FitCaption is given a starting pixel size; each caption must then draw wholly inside its
// control, judged by the ink Qt renders, and never below 8 pixels.
TEST(WindowParts, FitCaptionKeepsEveryLetterInsideItsControl)
{
    QWidget window;
    window.resize(300, 100);
    // The captions mix Latin, Cyrillic, Japanese and Korean letters, and include one long word, so
    // the 80-pixel box is too narrow for several of them at 24 pixels.
    const char* const captions[] = {"City:", "Страна:", "ニックネーム:", "국가:", "Nationalität:"};
    for (const char* caption : captions) {
        QLabel label(QString::fromUtf8(caption), &window);
        label.setGeometry(35, 80, 80, 24);
        label.setAlignment(Qt::AlignCenter);
        QFont f(QStringLiteral("DejaVu Serif"));
        label.setFont(f);
        WindowParts::FitCaption(label, 24);
        EXPECT_TRUE(label.rect().contains(testsupport::LabelTextInk(label))) << caption;
        EXPECT_GE(label.font().pixelSize(), 8) << caption;
    }
    // A caption that fits keeps its size.
    QLabel small(QStringLiteral("Ok"), &window);
    small.setGeometry(0, 0, 80, 40);
    // A short caption in a roomy 80 x 40 box keeps the requested 16 pixels.
    WindowParts::FitCaption(small, 16);
    EXPECT_EQ(small.font().pixelSize(), 16);

    QCheckBox box(QString::fromUtf8("Masquer le mot de passe"), &window);
    box.setGeometry(10, 10, 220, 24);
    // For a check box, only the contents area beside the indicator counts, so this 220-pixel
    // caption must shrink below 20.
    WindowParts::FitCaption(box, 20);
    EXPECT_TRUE(box.rect().contains(testsupport::ButtonTextInk(box, QStyle::SE_CheckBoxContents)));
    EXPECT_LT(box.font().pixelSize(), 20);
}

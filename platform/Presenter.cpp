/*
 * Shows the program's modal windows and messages through Qt, or through a test presenter when one
 * is set. The Qt presenter maps a message kind and button set onto a QMessageBox, puts the
 * captions from the caption source on its buttons, and maps the pressed button back to an Answer.
 * exec() first puts those captions on a dialog's standard buttons and then runs it through the
 * virtual run(). presenter() picks the test presenter over the real one whenever it is set.
 */
#include "platform/Presenter.h"

#include <QApplication>
#include <QAbstractButton>
#include <QDialog>
#include <QDialogButtonBox>
#include <QInputDialog>
#include <QPushButton>
#include <QMessageBox>

namespace platform {

namespace {

class QtPresenter final : public Presenter {
public:
    Answer message(MessageKind kind, const QString& caption, const QString& text,
                   Buttons buttons) override
    {
        // The active window may be null, and then the box has no parent.
        QMessageBox box(QApplication::activeWindow());
        box.setWindowTitle(caption);
        box.setText(text);
        switch (kind) {
        case MessageKind::Information: box.setIcon(QMessageBox::Information); break;
        case MessageKind::Warning: box.setIcon(QMessageBox::Warning); break;
        case MessageKind::Error: box.setIcon(QMessageBox::Critical); break;
        case MessageKind::Confirmation: box.setIcon(QMessageBox::Question); break;
        }
        QMessageBox::StandardButtons b = QMessageBox::Ok;
        switch (buttons) {
        case Buttons::Ok: b = QMessageBox::Ok; break;
        case Buttons::OkCancel: b = QMessageBox::Ok | QMessageBox::Cancel; break;
        case Buttons::YesNo: b = QMessageBox::Yes | QMessageBox::No; break;
        case Buttons::YesNoCancel: b = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel; break;
        case Buttons::RetryCancel: b = QMessageBox::Retry | QMessageBox::Cancel; break;
        }
        box.setStandardButtons(b);
        const std::pair<QMessageBox::StandardButton, Answer> captions[] = {
            {QMessageBox::Ok, Answer::Ok}, {QMessageBox::Cancel, Answer::Cancel}, {QMessageBox::Yes, Answer::Yes},
            {QMessageBox::No, Answer::No}, {QMessageBox::Retry, Answer::Retry}};
        // A caption replaces Qt's own only when the source gives a non-empty text for that answer.
        for (const auto& [button, answer] : captions) {
            const QString text = buttonText(answer);
            if (QAbstractButton* control = box.button(button); control && !text.isEmpty())
                control->setText(text);
        }
        switch (box.exec()) {
        case QMessageBox::Ok: return Answer::Ok;
        case QMessageBox::Yes: return Answer::Yes;
        case QMessageBox::No: return Answer::No;
        case QMessageBox::Retry: return Answer::Retry;
        // Any result not listed, Cancel included, becomes Cancel.
        default: return Answer::Cancel;
        }
    }

protected:
    // The one step a test presenter replaces, so it can return a result without the dialog ever
    // blocking.
    int run(QDialog& dialog) override { return dialog.exec(); }
};

std::function<QString(Answer)>& buttonTextSource()
{
    // Made on its first call, so it exists before any caller sets it or asks for a caption.
    static std::function<QString(Answer)> source;
    return source;
}

QtPresenter g_real;
Presenter* g_test = nullptr;

} // namespace

void setButtonTextSource(std::function<QString(Answer)> source)
{
    buttonTextSource() = std::move(source);
}

QString buttonText(Answer answer)
{
    // With no source set, every caption is empty and Qt's own texts stay.
    return buttonTextSource() ? buttonTextSource()(answer) : QString();
}

void applyButtonTexts(QDialog& dialog)
{
    const QString ok = buttonText(Answer::Ok);
    const QString cancel = buttonText(Answer::Cancel);
    // An input box gets its captions through its own setters, and its children are not searched
    // after that.
    if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        if (!ok.isEmpty())
            input->setOkButtonText(ok);
        if (!cancel.isEmpty())
            input->setCancelButtonText(cancel);
        return;
    }
    const std::pair<QDialogButtonBox::StandardButton, Answer> captions[] = {
        {QDialogButtonBox::Ok, Answer::Ok}, {QDialogButtonBox::Cancel, Answer::Cancel},
        {QDialogButtonBox::Yes, Answer::Yes}, {QDialogButtonBox::No, Answer::No},
        {QDialogButtonBox::Retry, Answer::Retry}};
    // findChildren searches the dialog's whole tree, so button boxes inside nested widgets get
    // their captions too.
    for (QDialogButtonBox* box : dialog.findChildren<QDialogButtonBox*>())
        for (const auto& [which, answer] : captions)
            if (QPushButton* b = box->button(which); b && !buttonText(answer).isEmpty())
                b->setText(buttonText(answer));
}

int Presenter::exec(QDialog& dialog)
{
    applyButtonTexts(dialog);
    return run(dialog);
}

Presenter& presenter()
{
    // A test presenter, once set, takes every call until it is reset to nullptr.
    return g_test ? *g_test : g_real;
}

void setPresenterForTest(Presenter* p)
{
    // Not owned: the caller must reset this before destroying its presenter.
    g_test = p;
}

} // namespace platform

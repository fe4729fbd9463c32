#pragma once
// Widgets need an application; the benchmark program has none of its own.
#include "platform/Presenter.h"

#include <QApplication>
#include <QDialog>

namespace bench {

// Nobody sits at a benchmark: a modal window it reaches (a deal that happens to end
// the game shows the score window) is closed at once instead of waiting for ever.
class UnattendedPresenter final : public platform::Presenter {
public:
    platform::Answer message(platform::MessageKind, const QString&, const QString&, platform::Buttons) override
    {
        return platform::Answer::Ok;
    }

protected:
    int run(QDialog&) override { return QDialog::Rejected; }
};

inline void ensureApplication()
{
    if (QCoreApplication::instance())
        return;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "vardelin_bench";
    static char* argv[] = {name, nullptr};
    // Left to the end of the process: tearing a static application down after the
    // windows' input devices crashes on the way out.
    new QApplication(argc, argv);
    static UnattendedPresenter unattended;
    platform::setPresenterForTest(&unattended);
}

} // namespace bench

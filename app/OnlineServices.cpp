/*
 * Fills RoundEnd's service table with the online calls a finished series makes: posting a world
 * result, saving the Qyv balance and reading it back. Each lambda only adapts its arguments and
 * reports success through its bool& ok.
 */
#include "app/OnlineServices.h"

#include "app/RoundEnd.h"
#include "foundation/ServerRequest.h"
#include "online/Qyv_UAccC.h"
#include "online/Qyv_UWorldC.h"

namespace OnlineServices {

void BindOnlineServices()
{
    RoundEnd::SeriesServices& s = RoundEnd::Services();
    s.submitWorldResult = [](const QString& address, const QString& nick, const QString& city, const QString& country,
                             const QString& sex, const QString& score, int gameId, bool& ok) {
        int value = 0;
        // The score arrives as text. If StrictInt rejects it, ok is false and 0 is returned
        // without contacting the server.
        if (!ServerRequest::StrictInt(score, value)) {
            ok = false;
            return 0;
        }
        return Online::SubmitWorldResult(address, nick, city, country, sex, value, gameId, QStringLiteral("#"),
                                         QStringLiteral("#"), ok);
    };
    s.saveBalance = [](const QString& address, const QString& nick, const QString& pw, int amount, bool& ok) {
        Online::ServerSaveBalance(address, nick, pw, amount, ok);
    };
    s.readBalance = [](const QString& address, const QString& nick, bool& ok) {
        return Online::ServerReadBalance(address, nick, ok);
    };
}

} // namespace OnlineServices

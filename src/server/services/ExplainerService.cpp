/*
 * Stores uploaded rating calculations and shows them as web pages. Upload draws the page once as a
 * check, clears room and saves the JSON under a random id; Show finds that id and draws the page
 * again. Triggers keep the number of pages per sender and in total, so the choice of what to drop
 * needs no count over the stored pages. Any insert or delete on the explanations table therefore
 * keeps the limits right without further code.
 */
#include "server/services/ExplainerService.h"

#include "base/Crypto.h"
#include "base/Text.h"
#include "server/services/ExplainerPage.h"
#include "wire/Envelope.h"

namespace vantor::server {
namespace {

constexpr auto kHtml = "text/html; charset=utf-8";

// A refusal sets the message alone; the defaults then say no success, no id and no lifetime.
struct UploadAnswer {
    bool success = false;
    std::string message;
    std::string id;
    int expiresInSeconds = 0;
};
VANTOR_RECORD(UploadAnswer, success, message, id, expiresInSeconds)

wire::HttpResponse Respond(int status, const UploadAnswer& answer) {
    return {status, "application/json", DumpJson(ToJson(answer))};
}

// Ids are hexadecimal, so there is nothing to unescape.
std::string IdIn(std::string_view target) {
    // For "/elo-calculations/?id=ab12&x=1" the parts are "id=ab12" and "x=1", and the answer is
    // "ab12". Without a '?', npos + 1 wraps to 0 and the whole target is searched. The first id
    // wins; an empty one finds no page, as stored ids have 32 digits.
    for (const std::string& parameter : Split(target.substr(target.find('?') + 1), '&')) {
        if (parameter.starts_with("id=")) return parameter.substr(3);
    }
    return "";
}

}  // namespace

ExplainerService::ExplainerService(ServiceContext context)
    : database_(context.database), clock_(context.runtime.clock) {
    // In one transaction, which writes the schema once: a server may have to start on a nearly full disk.
    database_.Transact([&] {
        // SQLite gives a new row a number above the largest in use, so a lower number means an
        // older page. The clean-up relies on that order.
        database_.Define(R"(
            CREATE TABLE IF NOT EXISTS explanations (
                number INTEGER PRIMARY KEY, id TEXT NOT NULL UNIQUE, expires INTEGER NOT NULL, state TEXT NOT NULL))");
        // Pages stored before senders were told apart count as nobody's.
        if (database_.FindInteger("SELECT count(*) FROM pragma_table_info('explanations') WHERE name = 'sender'") ==
            0) {
            database_.Define("ALTER TABLE explanations ADD COLUMN sender TEXT NOT NULL DEFAULT ''");
        }
        // Runs after the column is added, because the index and the triggers name sender. When a
        // sender's last page goes, min finds nothing and ifnull supplies 0, since oldest may not
        // be NULL; the row itself is deleted right after.
        database_.Define(R"(
            CREATE INDEX IF NOT EXISTS explanations_by_sender ON explanations (sender, number);
            CREATE INDEX IF NOT EXISTS explanations_by_expiry ON explanations (expires);
            CREATE TABLE IF NOT EXISTS explanation_senders (
                sender TEXT PRIMARY KEY, pages INTEGER NOT NULL, oldest INTEGER NOT NULL) WITHOUT ROWID;
            CREATE INDEX IF NOT EXISTS explanation_senders_by_pages ON explanation_senders (pages DESC, oldest);
            CREATE TABLE IF NOT EXISTS explanation_totals (id INTEGER PRIMARY KEY CHECK (id = 0), pages INTEGER NOT NULL);
            CREATE TRIGGER IF NOT EXISTS explanation_added AFTER INSERT ON explanations BEGIN
                INSERT INTO explanation_senders (sender, pages, oldest) VALUES (NEW.sender, 1, NEW.number)
                    ON CONFLICT (sender) DO UPDATE SET pages = pages + 1, oldest = min(oldest, NEW.number);
                UPDATE explanation_totals SET pages = pages + 1;
            END;
            CREATE TRIGGER IF NOT EXISTS explanation_removed AFTER DELETE ON explanations BEGIN
                UPDATE explanation_senders SET pages = pages - 1,
                    oldest = ifnull((SELECT min(number) FROM explanations WHERE sender = OLD.sender), 0)
                    WHERE sender = OLD.sender;
                DELETE FROM explanation_senders WHERE sender = OLD.sender AND pages = 0;
                UPDATE explanation_totals SET pages = pages - 1;
            END)");
        // Counted once for pages that an older server stored; from then on the triggers keep count.
        if (!database_.FindInteger("SELECT pages FROM explanation_totals")) {
            database_.Transact([&] {
                // Starts from an empty table, so that the plain INSERT below cannot collide with a
                // sender already listed.
                database_.Execute("DELETE FROM explanation_senders");
                database_.Execute(R"(
                    INSERT INTO explanation_senders (sender, pages, oldest)
                        SELECT sender, count(*), min(number) FROM explanations GROUP BY sender)");
                // count(*) yields a row even for an empty table, so the total exists from here on,
                // the triggers have something to update, and the next start skips this block.
                database_.Execute("INSERT INTO explanation_totals (id, pages) SELECT 0, count(*) FROM explanations");
            });
        }
    });
    // Both handlers hold this, so the service must stay in place for as long as the dispatcher can
    // call them.
    context.dispatcher.HandleWeb("POST", "/wp-json/brightdeck/v1/elo/explain",
                                 [this](const wire::HttpRequest& request) { return Upload(request); });
    context.dispatcher.HandleWeb("GET", "/elo-calculations/",
                                 [this](const wire::HttpRequest& request) { return Show(request); });
}

wire::HttpResponse ExplainerService::Upload(const wire::HttpRequest& request) {
    try {
        // Drawn once now, so that nothing is accepted that could not be shown.
        RenderExplanation(wire::ParseUntrustedJson(request.body));
    } catch (const JsonError& error) {
        return Respond(400, {.message = std::string("This is not an Elo state: ") + error.what()});
    }
    // 16 random bytes become 32 hexadecimal digits. The id is what gives access to a page, so it
    // must not be predictable.
    const std::string id = ToHex(SecureRandomBytes(16));
    const std::int64_t now = clock_.UnixSeconds();
    // The order spares other senders: expired pages go first, then the sender's own surplus,
    // leaving 19 so that the new page makes 20. Others are touched only if the store is still full
    // after that.
    database_.Transact([&] {
        database_.Execute("DELETE FROM explanations WHERE expires <= ?", now);
        // A sender that holds its most replaces its oldest page.
        database_.Execute(R"(
            DELETE FROM explanations WHERE sender = ? AND number NOT IN (
                SELECT number FROM explanations WHERE sender = ? ORDER BY number DESC LIMIT ?))",
                          request.from, request.from, kUploadsPerSender - 1);
        // A full store makes room at the expense of whoever holds the most, so that no crowd of senders can keep
        // another out.
        if (database_.FindInteger("SELECT pages FROM explanation_totals").value_or(0) >= kUploadsKept) {
            // One page is enough, as an upload adds one: 5,000 drop to 4,999 and the insert brings
            // them back. Between senders with equally many pages, the one with the oldest page
            // loses it.
            database_.Execute(R"(
                DELETE FROM explanations WHERE number = (
                    SELECT oldest FROM explanation_senders ORDER BY pages DESC, oldest LIMIT 1))");
        }
        // The body is kept as it came; escaping happens when the page is drawn.
        database_.Execute("INSERT INTO explanations (id, expires, state, sender) VALUES (?, ?, ?, ?)", id,
                          now + kLifetimeSeconds, request.body, request.from);
    });
    return Respond(200, {true, "The calculation is stored.", id, kLifetimeSeconds});
}

wire::HttpResponse ExplainerService::Show(const wire::HttpRequest& request) {
    // The expiry is tested here as well, because expired rows stay until the next upload deletes
    // them. A page stored at second 1,000 is last shown at 87,399.
    const auto state = database_.FindText("SELECT state FROM explanations WHERE id = ? AND expires > ?",
                                          IdIn(request.target), clock_.UnixSeconds());
    if (!state) return {404, kHtml, RenderMissingExplanation()};
    // Drawn anew on each visit, so a changed layout reaches stored pages too. A field that
    // rendering newly insists on would make older pages throw here.
    return {200, kHtml, RenderExplanation(ParseJson(*state))};
}

}  // namespace vantor::server

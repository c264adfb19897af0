// The request core of DBParse: acting as the signed-in player, objects, files and cloud functions.
#include "backend/DBParse.h"

#include <nlohmann/json.hpp>

#include "backend/BackendHost.h"
#include "backend/rest/ParsePaths.h"
#include "backend/rest/ParseRest.h"
#include "backend/rest/Secrets.h"
#include "backend/rest/WebCall.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace engine;
using namespace parsePath;

namespace {

// Bounds cloud functions only; the object and file requests below leave the request's own default.
constexpr double kFunctionTimeout = 5;

std::unique_ptr<ParseRest> backendOf(const Settings& settings) {
    return std::make_unique<ParseRest>(settings.get("prefixRoot"), settings.get("parseAppId", "parse-server"),
                                       "X-Parse-REST-API-Key", settings.get("restApiKey"));
}

// Answers with a reply made from the path alone. The lambda owns both the path and the callback,
// so it does not depend on the `DBParse` that gave them, which the destructor relies on.
void failUnsent(std::string path, ParseRest::OnReply done) {
    web::later([path = std::move(path), done = std::move(done)] { done(ParseReply(path)); });
}

}  // namespace

DBParse::DBParse(BackendHost& host)
    : host_(host), rest_(backendOf(platform().settings())), fieldPassword(secrets::load(prefsParseDBPassword)) {}

DBParse::~DBParse() {
    // Each waiting caller still gets its answer. Its `makeRequest` is not run, as nothing will be
    // sent.
    for (WaitingCall& call : waitingForLogin_) failUnsent("a call that waited for the login", std::move(call.done));
}

// Each request here passes through this method. During a login, the call is queued with its maker
// instead of a finished request, so that what the maker reads, such as `userObjectId`, is read
// only when the request is made.
void DBParse::sendSignedIn(RequestMaker makeRequest, OnReply done) {
    if (isLoggingIn()) {
        waitingForLogin_.push_back({std::move(makeRequest), std::move(done)});
        return;
    }
    ParseRequest request = makeRequest();
    // Set after the maker has run, so the token is the current one, whatever the maker filled in.
    request.sessionToken = sessionToken;
    // Without a token nothing goes out, but the request was still made, because the failed reply
    // carries its path.
    if (sessionToken.empty()) {
        failUnsent(request.path, std::move(done));
    } else {
        rest_->send(request, std::move(done));
    }
}

std::string DBParse::userPath(const std::string& objectId) {
    return prefixUsers + Http::escape(objectId);
}

// `makeFields` runs inside the maker, so a call that waited for the login writes the values of the
// moment it is made, not those of the moment it was asked for.
void DBParse::updateOwnRow(std::function<Json()> makeFields, OnResult done) {
    sendSignedIn(
        [this, makeFields = std::move(makeFields)] {
            return ParseRequest{.method = "PUT", .path = userPath(userObjectId), .body = json::dump(makeFields())};
        },
        [done = std::move(done)](const ParseReply& reply) { done(reply.passed()); });
}

void DBParse::addObject(const std::string& classPath, const Json& fields, OnText done) {
    // Unlike in `updateOwnRow`, the body is fixed now: later changes to `fields` do not reach a
    // waiting request.
    sendSignedIn(
        [request = ParseRequest{.path = prefixObject + classPath, .body = json::dump(fields)}] { return request; },
        [done = std::move(done)](const ParseReply& reply) {
            const bool created = reply.passed(ParseReply::kCreated);
            const std::string id = json::getString(reply.json(), "objectId");
            // Success needs both the created status and an id; a created reply with an empty
            // `objectId` counts as a failure.
            done(created && !id.empty() ? std::optional(id) : std::nullopt);
        });
}

void DBParse::addFile(const std::string& name, std::string bytes, const std::string& extension,
                      std::function<void(std::string url, std::string name)> done) {
    const std::string path = prefixFiles + name + extension;
    sendSignedIn([request = ParseRequest{.path = path, .body = std::move(bytes)}] { return request; },
                 [path, done = std::move(done)](const ParseReply& reply) {
                     // A failure is told as two empty strings.
                     if (!reply.passed(ParseReply::kCreated)) return done({}, {});
                     log::warning("db-parse: file added {}", path);
                     done(json::getString(reply.json(), "url"), json::getString(reply.json(), "name"));
                 });
}

void DBParse::callFunction(const std::string& name, std::function<Json()> makeArguments, OnReply done,
                           std::string socialToken) {
    const ParseRequest call{.path = prefixFunction + name,
                            .headers = ParseRequest::kJson,
                            .socialToken = std::move(socialToken),
                            .timeout = kFunctionTimeout};
    sendSignedIn(
        [call, makeArguments = std::move(makeArguments)] {
            ParseRequest request = call;
            // Null arguments leave the body unset, while an empty object is not null and is
            // written out.
            if (const Json arguments = makeArguments(); !arguments.is_null()) request.body = json::dump(arguments);
            return request;
        },
        std::move(done));
}

void DBParse::getFunction(const std::string& name, std::function<Json()> makeArguments, OnValue done,
                          std::string socialToken) {
    auto onReply = [done = std::move(done)](const ParseReply& reply) {
        // A failed call gives a null `Json`, just like a function whose result is null. A caller
        // that must tell them apart needs `callFunction`, which passes on the whole reply.
        done(reply.passed() ? json::member(reply.json(), "result") : Json());
    };
    callFunction(name, std::move(makeArguments), std::move(onReply), std::move(socialToken));
}

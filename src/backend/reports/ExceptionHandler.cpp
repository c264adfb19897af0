/*
 * Turns logged exceptions into JSON requests, at most five in a sliding minute. The constructor
 * listens to the log only when an address is set. Each exception then hops from the logging thread
 * to the main one, where the limit is checked and the request sent, so the queue of report times
 * needs no lock.
 */
#include "backend/reports/ExceptionHandler.h"

#include <nlohmann/json.hpp>

#include "backend/rest/WebCall.h"
#include "engine/base/Json.h"
#include "engine/base/Log.h"
#include "engine/platform/Clock.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"

using namespace engine;

namespace {

constexpr double kMinute = 60;

}  // namespace

ExceptionHandler::ExceptionHandler()
    : webhookUrl_(platform().settings().get("exceptionWebhookUrl")), self_(token()), host_(platform()) {
    if (webhookUrl_.empty()) return;
    log::listen(*this, [this](const log::Entry& entry) { Application_logMessageReceived(entry); });
}

// Any thread may log; the report is made on the main one.
void ExceptionHandler::Application_logMessageReceived(const log::Entry& entry) {
    if (entry.level != log::Level::Exception) return;
    // The entry is captured by value, as the reference may be dead by the time the post runs.
    host_.post(self_, [this, entry] { SendSlackNotificationForException(entry.message, entry.context); });
}

void ExceptionHandler::SendSlackNotificationForException(const std::string& condition, const std::string& stackTrace) {
    const double now = platform().clock().realTime();
    while (!recentReports_.empty() && now - recentReports_.front() >= kMinute) recentReports_.pop_front();
    // Reports beyond the limit are dropped, not queued. After five at seconds 0 to 4, one at 30 is
    // lost; at 60 the first has left the queue and there is room again.
    if (recentReports_.size() >= kReportsPerMinute) return;
    recentReports_.push_back(now);

    HttpRequest request;
    request.method = "PUT";
    request.url = webhookUrl_;
    request.headers = {{"Content-Type", "application/json"}};
    request.body = json::dump({{"Condition", " " + condition + " "}, {"StackTrace", " " + stackTrace}});
    web::send(std::move(request), {});
}

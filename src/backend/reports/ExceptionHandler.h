// Sends every logged exception to the webhook where crash reports are read.
#pragma once

#include <deque>
#include <string>

#include "engine/base/Lifetime.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"

/// Reports for as long as it exists, if the setting "exceptionWebhookUrl" is there.
class ExceptionHandler : public engine::Lifetime {
public:
    /// An exception that is thrown in every frame must not flood the webhook.
    static constexpr std::size_t kReportsPerMinute = 5;

    ExceptionHandler();

private:
    void Application_logMessageReceived(const engine::log::Entry& entry);
    void SendSlackNotificationForException(const std::string& condition, const std::string& stackTrace);

    std::string webhookUrl_;
    /// Taken here, as the log may be written on any thread.
    const engine::LifetimeToken self_;
    engine::Platform& host_;
    /// The real times of the last minute's reports.
    std::deque<double> recentReports_;
};

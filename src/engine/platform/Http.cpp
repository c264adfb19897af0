/*
 * Runs HTTP requests through libcurl, side by side on a multi handle or one at a time in
 * `sendBlocking`. A `Transfer` owns the request, the curl handle and the growing response, and its
 * `result` stays empty until the outcome is known. `send` queues a transfer, and `pump` drives the
 * queue, notes results and then calls the completions. Requests that cannot start take the same
 * path with a result set beforehand, so their failure also arrives in `pump`. The pinned
 * certificate is shared by all threads under a mutex.
 */
#include "engine/platform/Http.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <mutex>

#include "engine/base/Log.h"
#include "engine/base/Unicode.h"
#include "engine/platform/Curl.h"
#include "engine/platform/Network.h"

namespace engine {
namespace {

constexpr long kMaxRedirects = 5;

// Guards the pointer only. A reader takes a share of the text, which stays alive even if
// `trustOnly` replaces it meanwhile.
std::mutex trustMutex;
std::shared_ptr<const std::string> trustedCertificate;

std::shared_ptr<const std::string> pinnedCertificate() {
    const std::lock_guard lock(trustMutex);
    return trustedCertificate;
}

bool breaksLine(std::string_view text) {
    // The explicit length 3 makes the zero byte part of the set; curl takes C strings and would
    // cut the text there.
    return text.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

/// A line break in a method or header would let its text add headers of its own.
bool wellFormed(const HttpRequest& request) {
    const auto broken = [](const auto& header) { return breaksLine(header.first) || breaksLine(header.second); };
    return !breaksLine(request.method) && !breaksLine(request.url) &&
           std::none_of(request.headers.begin(), request.headers.end(), broken);
}

}  // namespace

/// One request with everything that libcurl points to while it runs.
class Http::Transfer {
public:
    explicit Transfer(HttpRequest request) : request_(std::move(request)) {
        // A result set in the constructor marks the transfer as over: `send` does not add it, and
        // `sendBlocking` does not perform it.
        if (!curl_) {
            result = CURLE_FAILED_INIT;
            return;
        }
        if (!handle || !wellFormed(request_)) {
            result = CURLE_BAD_FUNCTION_ARGUMENT;
            return;
        }
        setConnection();
        setMessage();
    }
    ~Transfer() {
        if (!curl_) return;
        // The handle goes first, since it still points to the header list.
        curl_->easy_cleanup(handle);
        curl_->slist_free_all(headers_);
    }
    Transfer(const Transfer&) = delete;
    Transfer& operator=(const Transfer&) = delete;

    HttpResponse takeResponse() {
        const CURLcode code = result.value_or(CURLE_FAILED_INIT);
        // Checked before the codes below, because `easy_strerror` needs the library too.
        if (!curl_) return {.error = "The network library is missing"};
        // This code comes from `onBody` turning down a block that would exceed the limit.
        if (code == CURLE_WRITE_ERROR) return {.error = "The reply is too long"};
        if (code != CURLE_OK) return {.error = curl_->easy_strerror(code)};
        long status = 0;
        curl_->easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &status);
        response_.status = static_cast<int>(status);
        // Moves the response out, so this may be called only once per transfer.
        return std::move(response_);
    }

    // Declared before `handle`, whose initialiser uses it; members are initialised in order of
    // declaration.
    const curl::Library* const curl_ = curl::library();
    CURL* const handle = curl_ ? curl_->easy_init() : nullptr;
    /// Set once the transfer is over.
    std::optional<CURLcode> result;
    Completion done;

private:
    void setConnection() {
        curl_->easy_setopt(handle, CURLOPT_URL, request_.url.c_str());
        curl_->easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https");
        curl_->easy_setopt(handle, CURLOPT_FOLLOWLOCATION, request_.followRedirects ? 1L : 0L);
        curl_->easy_setopt(handle, CURLOPT_MAXREDIRS, kMaxRedirects);
        // To curl 0 means no time limit at all, so 0.0004 s is raised from 0 to 1 ms; 30 s gives
        // 30000.
        curl_->easy_setopt(handle, CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(request_.timeout * 1000)));
        // Keeps curl from using signals for time-outs, which would disturb a program with several
        // threads.
        curl_->easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
        // Otherwise a time-out waits for a name lookup that hangs, and the frame with it.
        curl_->easy_setopt(handle, CURLOPT_QUICK_EXIT, 1L);
        // A proxy would look for a loopback address on its own machine, so proxies from the
        // environment are bypassed.
        if (network::isLoopback(network::hostOf(request_.url))) curl_->easy_setopt(handle, CURLOPT_NOPROXY, "*");
        if (const auto pinned = pinnedCertificate()) {
            // Copied by libcurl; without a folder of authorities beside it, nothing else is trusted.
            curl_blob blob{const_cast<char*>(pinned->data()), pinned->size(), CURL_BLOB_COPY};
            curl_->easy_setopt(handle, CURLOPT_CAINFO_BLOB, &blob);
            curl_->easy_setopt(handle, CURLOPT_CAPATH, nullptr);
        }
        curl_->easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Transfer::onBody);
        curl_->easy_setopt(handle, CURLOPT_WRITEDATA, this);
        curl_->easy_setopt(handle, CURLOPT_HEADERFUNCTION, &Transfer::onHeader);
        curl_->easy_setopt(handle, CURLOPT_HEADERDATA, this);
    }

    void setMessage() {
        // This replaces only the word in the request line, not curl's behaviour. HEAD therefore
        // needs `NOBODY` as well, or curl would wait for a body that never comes.
        curl_->easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request_.method.c_str());
        if (request_.method == "HEAD") curl_->easy_setopt(handle, CURLOPT_NOBODY, 1L);
        // With an empty body curl announces a length of 0; without one, POST and PUT would go out
        // with no length.
        if (!request_.body && (request_.method == "POST" || request_.method == "PUT")) request_.body.emplace();
        if (request_.body) {
            // The explicit size lets a body contain zero bytes. Curl does not copy the bytes, so
            // `request_` must stay unchanged until the transfer ends.
            curl_->easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request_.body->size()));
            curl_->easy_setopt(handle, CURLOPT_POSTFIELDS, request_.body->data());
        }
        for (const auto& [name, value] : request_.headers) {
            headers_ = curl_->slist_append(headers_, fmt::format("{}: {}", name, value).c_str());
        }
        headers_ = curl_->slist_append(headers_, "Expect:");        // Spares large bodies a round trip.
        headers_ = curl_->slist_append(headers_, "Content-Type:");  // Only the caller's own, not a guess of curl's.
        curl_->easy_setopt(handle, CURLOPT_HTTPHEADER, headers_);
    }

    static std::size_t onBody(char* bytes, std::size_t, std::size_t count, void* self) {
        auto& transfer = *static_cast<Transfer*>(self);
        // Returning fewer bytes than were offered makes curl abort. With a limit of 10 and 8 bytes
        // stored, a block of 3 is refused whole.
        if (transfer.response_.body.size() + count > transfer.request_.maxReplyBytes) return 0;
        transfer.response_.body.append(bytes, count);
        return count;
    }

    static std::size_t onHeader(char* bytes, std::size_t, std::size_t count, void* self) {
        const std::string_view line(bytes, count);
        if (line.starts_with("HTTP/")) {
            // In "HTTP/1.1 404 Not Found" the second space is at 12, and the trimmed rest is "Not
            // Found". Without a second space the rest is empty. Redirects and interim replies
            // bring several status lines, of which the last one stays.
            const std::size_t afterStatus = std::min(line.find(' ', line.find(' ') + 1), line.size());
            static_cast<Transfer*>(self)->response_.reason = unicode::trim(line.substr(afterStatus));
        }
        return count;
    }

    HttpRequest request_;
    HttpResponse response_;
    curl_slist* headers_ = nullptr;
};

Http::Http() = default;

Http::~Http() {
    if (!multi_) return;
    const curl::Library& library = *curl::library();
    // Libcurl wants this order: detach the easy handles, clean them up, then the multi handle.
    // Completions still pending are dropped.
    for (const auto& transfer : transfers_) library.multi_remove_handle(multi_, transfer->handle);
    transfers_.clear();
    library.multi_cleanup(multi_);
}

// Started with the first request: a game that sends none never loads the network library.
void Http::send(const Lifetime& owner, HttpRequest request, Completion done) {
    const curl::Library* library = curl::library();
    if (!multi_ && library) multi_ = library->multi_init();
    Transfer& transfer = *transfers_.emplace_back(std::make_unique<Transfer>(std::move(request)));
    // An empty completion is left unwrapped, so that the test in `pump` still recognises it.
    if (done) transfer.done = owner.guard(std::move(done));
    // A set `multi_` implies a loaded library, so `library` is not null when it is used here.
    if (!transfer.result && (!multi_ || library->multi_add_handle(multi_, transfer.handle) != CURLM_OK)) {
        transfer.result = CURLE_FAILED_INIT;
    }
}

HttpResponse Http::sendBlocking(HttpRequest request) {
    Transfer transfer(std::move(request));
    // An unset result means that the constructor found the library and made a handle. The multi
    // handle plays no part, so this needs no `Http` object.
    if (!transfer.result) transfer.result = curl::library()->easy_perform(transfer.handle);
    return transfer.takeResponse();
}

int Http::pending() const {
    return static_cast<int>(transfers_.size());
}

void Http::pump() {
    if (transfers_.empty()) return;
    int count = 0;
    const curl::Library* library = multi_ ? curl::library() : nullptr;
    // `count` is only a place for curl to write to; the loop below ends when no message is left.
    if (library) library->multi_perform(multi_, &count);
    while (const CURLMsg* message = library ? library->multi_info_read(multi_, &count) : nullptr) {
        for (const auto& transfer : transfers_) {
            // Copied at once, because the message is only valid until curl's next call on it or
            // the handle's removal.
            if (transfer->handle == message->easy_handle) transfer->result = message->data.result;
        }
    }

    // Completions may send new requests, so the finished ones leave the list first.
    std::vector<std::unique_ptr<Transfer>> finished;
    for (auto& transfer : transfers_) {
        if (!transfer->result) continue;
        if (library) library->multi_remove_handle(multi_, transfer->handle);
        // The move leaves a null pointer in `transfers_`, which the `erase` below clears away.
        finished.push_back(std::move(transfer));
    }
    std::erase(transfers_, nullptr);
    for (const auto& transfer : finished) {
        if (transfer->done) log::guarded("HTTP completion", [&] { transfer->done(transfer->takeResponse()); });
    }
}

void Http::wait(int milliseconds) {
    // Returns at once when nothing is pending, so it cannot serve as a plain sleep.
    if (!transfers_.empty() && multi_) curl::library()->multi_poll(multi_, nullptr, 0, milliseconds, nullptr);
}

void Http::trustOnly(std::string certificate) {
    const std::lock_guard lock(trustMutex);
    // Transfers that are already set up keep the trust they started with; later ones pick this up
    // in `setConnection`.
    trustedCertificate = certificate.empty() ? nullptr : std::make_shared<const std::string>(std::move(certificate));
}

std::string Http::escape(std::string_view text) {
    std::string result;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        // The range test comes first, so the locale cannot make `isalnum` accept a byte of a
        // longer UTF-8 sequence. "a b/é" becomes "a%20b%2F%C3%A9".
        const bool plain = (byte < 0x80 && std::isalnum(byte)) || c == '-' || c == '.' || c == '_' || c == '~';
        result += plain ? std::string(1, c) : fmt::format("%{:02X}", byte);
    }
    return result;
}

}  // namespace engine

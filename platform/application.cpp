#include "platform/application.h"

#include <exception>
#include <string_view>
#include <utility>

#include "platform/back_end.h"
#include "platform/lowercase.h"

namespace plat {

namespace {

// Shown when something that is not an exception type of ours leaves a handler.
constexpr const char* kUnknownError = "An unexpected error occurred";

}  // namespace

Application& Application::instance() {
    static Application app;
    return app;
}

void Application::setTitleFromProgramPath(std::string_view path) { title_ = titleFromProgramPath(path); }

void Application::showError(std::string message) {
    // The message may quote a pasted page: it is moved along, never copied.
    const std::string text = errorBoxText(std::move(message));
    struct Showing {
        int& boxes;
        explicit Showing(int& b) : boxes(b) { ++boxes; }
        ~Showing() {
            if (--boxes == 0) errorBoxClosed();
        }
    } showing(errorBoxes_);
    if (services_.showErrorBox)
        services_.showErrorBox(title_, text);
    else
        toolkit().services().showErrorBox(title_, text);
}

void Application::beep() {
    if (services_.beep)
        services_.beep();
    else
        toolkit().services().beep();
}

void Application::openUrl(const std::string& url) {
    if (services_.openUrl)
        services_.openUrl(url);
    else
        toolkit().services().openUrl(url);
}

void Application::copyText(const std::string& text) {
    if (services_.copyText)
        services_.copyText(text);
    else
        toolkit().services().copyText(text);
}

std::string titleFromProgramPath(std::string_view path) {
    const std::size_t slash = path.find_last_of("/\\");
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    if (name.empty()) return {};
    // The first character as it is, however many bytes it takes in UTF-8.
    std::size_t first = 1;
    while (first < name.size() && (static_cast<unsigned char>(name[first]) & 0xC0) == 0x80) ++first;
    return std::string(name.substr(0, first)) + lowercase(name.substr(first));
}

std::string errorBoxText(std::string message) {
    // Compared as unsigned bytes: the last byte of any multi-byte UTF-8
    // character sorts after "." just as the character itself does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        message += '.';
    return message;
}

namespace {

bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte where the character that follows `count` characters from `from`
// starts (or the end); a UTF-8 sequence is never split.
std::size_t advanceCharacters(std::string_view text, std::size_t from, std::size_t count) {
    std::size_t i = from;
    for (; count > 0 && i < text.size(); --count)
        do ++i;
        while (i < text.size() && isContinuationByte(text[i]));
    return i;
}

// The byte where the last `count` characters of text start.
std::size_t lastCharacters(std::string_view text, std::size_t count) {
    std::size_t i = text.size();
    for (; count > 0 && i > 0; --count)
        do --i;
        while (i > 0 && isContinuationByte(text[i]));
    return i;
}

std::size_t characterCount(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text) n += !isContinuationByte(c);
    return n;
}

}  // namespace

std::string errorBoxShownText(const std::string& text) {
    const std::size_t open = text.find('\'');
    const std::size_t close = text.rfind('\'');
    if (open == std::string::npos || close == open) return text;
    const std::string_view quoted = std::string_view(text).substr(open + 1, close - open - 1);
    if (quoted.size() <= kShownQuoteCharacters || characterCount(quoted) <= kShownQuoteCharacters) return text;

    constexpr std::string_view kEllipsis = "\u2026";
    constexpr std::size_t kHead = kShownQuoteCharacters / 2;
    constexpr std::size_t kTail = kShownQuoteCharacters - kHead - 1;
    std::string shown = text.substr(0, open + 1);
    shown += quoted.substr(0, advanceCharacters(quoted, 0, kHead));
    shown += kEllipsis;
    shown += quoted.substr(lastCharacters(quoted, kTail));
    shown += std::string_view(text).substr(close);
    return shown;
}

namespace {

ErrorMessage& applicationMessage() {
    static ErrorMessage messageOf;
    return messageOf;
}

void showErrorSafely(std::exception_ptr error) noexcept {
    try {
        Application::instance().showError(errorMessage(error));
    } catch (...) {
        // The box itself failed; there is nowhere left to report it.
    }
}

}  // namespace

void setErrorMessage(ErrorMessage messageOf) { applicationMessage() = std::move(messageOf); }

std::string errorMessage(std::exception_ptr error) {
    if (applicationMessage())
        if (std::optional<std::string> message = applicationMessage()(error)) return std::move(*message);
    if (!error) return kUnknownError;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return kUnknownError;
    }
}

void dispatch(const std::function<void()>& handler) noexcept {
    try {
        if (handler) handler();
    } catch (...) {
        showErrorSafely(std::current_exception());
    }
}

}  // namespace plat

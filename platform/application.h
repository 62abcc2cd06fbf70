#pragma once

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace plat {

// What the program asks of the system: the error box, the default beep and
// opening a web address. Each member left empty is the desktop's own.
struct SystemServices {
    std::function<void(const std::string& title, const std::string& text)> showErrorBox;
    std::function<void()> beep;
    std::function<void(const std::string& url)> openUrl;
    // Puts text, whose lines end in "\n", on the clipboard as plain text,
    // its lines ended as the desktop ends them.
    std::function<void(const std::string& text)> copyText;
};

// The application object: title, the error box and system calls.
class Application {
public:
    static Application& instance();

    // Title from the program file name: no directory, nothing from the
    // first ".", the first letter as it is and every other in lower case.
    void setTitleFromProgramPath(std::string_view path);
    const std::string& title() const { return title_; }

    // Shows message in the error box: modal, stop icon, one OK button, the
    // title as its caption, a full stop added where the message lacks one.
    void showError(std::string message);
    // Whether an error box is up (its modal loop runs events meanwhile).
    bool isShowingError() const { return errorBoxes_ > 0; }
    void beep();
    void openUrl(const std::string& url);
    // Puts text on the clipboard as plain text; its lines end in "\n".
    void copyText(const std::string& text);

    // Puts services in place of the desktop's (tests record them instead);
    // a member left empty, and so SystemServices{}, gives the desktop's own.
    void setServices(SystemServices services) { services_ = std::move(services); }

private:
    Application() = default;
    std::string title_;
    SystemServices services_;
    int errorBoxes_ = 0;
};

std::string titleFromProgramPath(std::string_view path);
// The error box text: message plus "." when its last character sorts after ".".
std::string errorBoxText(std::string message);

// How many characters of a quoted text the error box shows at most.
inline constexpr std::size_t kShownQuoteCharacters = 200;
// What the error box shows of its text: the quoted part (between the first
// and the last apostrophe, where a message quotes what the user typed), when
// longer than kShownQuoteCharacters, cut in the middle, "…" standing for what
// is left out. A pasted page of text would otherwise make the box taller than
// the screen and slow to lay out. Only the box's face is cut: the box's
// accessible text, and whatever else reads the message, keep it whole.
std::string errorBoxShownText(const std::string& text);

// Runs an event handler the way the platform dispatches events: an error that
// leaves it is caught here and shown in the error box, and the caller goes on.
// No exception ever leaves this function.
void dispatch(const std::function<void()>& handler) noexcept;

// How the application words an error of its own types for the error box:
// the message for an error it knows, nothing for any other. Without one, or
// when it gives nothing, a standard exception shows what() and anything else
// a fixed text.
using ErrorMessage = std::function<std::optional<std::string>(std::exception_ptr error)>;
void setErrorMessage(ErrorMessage messageOf);
// The error box's message for error, as dispatch shows it.
std::string errorMessage(std::exception_ptr error);

}  // namespace plat

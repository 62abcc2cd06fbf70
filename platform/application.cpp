#include "platform/application.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QString>
#include <QUrl>
#include <cstdio>
#include <exception>

#include "model/erro.h"
#include "platform/controls.h"

namespace plat {

namespace {

// Shown when something that is not an exception type of ours leaves a handler.
constexpr const char* kUnknownError = "An unexpected error occurred";

bool haveWidgetApplication() {
    return qobject_cast<QApplication*>(QCoreApplication::instance()) != nullptr;
}

void showErrorBoxWithQt(const std::string& title, const std::string& text) {
    if (!haveWidgetApplication()) {
        // No windows to show it in: the text still reaches someone.
        std::fprintf(stderr, "%s: %s\n", title.c_str(), text.c_str());
        return;
    }
    QMessageBox box(QMessageBox::Critical, QString::fromStdString(title), QString::fromStdString(text),
                    QMessageBox::Ok);
    box.setFont(programFont());
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
}

void beepWithQt() {
    if (haveWidgetApplication()) QApplication::beep();
}

void openUrlWithQt(const std::string& url) {
    // Hands the address to the desktop; no shell sees it. A failure is not
    // reported: the user simply sees no browser.
    QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

}  // namespace

SystemServices defaultServices() {
    return SystemServices{showErrorBoxWithQt, beepWithQt, openUrlWithQt};
}

Application& Application::instance() {
    static Application app;
    return app;
}

Application::Application() : services_(defaultServices()) {}

void Application::setTitleFromProgramPath(std::string_view path) { title_ = titleFromProgramPath(path); }

void Application::showError(const std::string& message) { services_.showErrorBox(title_, errorBoxText(message)); }

void Application::beep() { services_.beep(); }

void Application::openUrl(const std::string& url) { services_.openUrl(url); }

void Application::setServices(SystemServices services) {
    if (services.showErrorBox) services_.showErrorBox = std::move(services.showErrorBox);
    if (services.beep) services_.beep = std::move(services.beep);
    if (services.openUrl) services_.openUrl = std::move(services.openUrl);
}

std::string titleFromProgramPath(std::string_view path) {
    const std::size_t slash = path.rfind('/');
    std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
    name = name.substr(0, name.find('.'));
    const QString q = QString::fromUtf8(name.data(), static_cast<qsizetype>(name.size()));
    if (q.isEmpty()) return {};
    return (q.left(1) + q.mid(1).toLower()).toStdString();
}

std::string errorBoxText(const std::string& message) {
    // Compared as unsigned bytes: the last byte of any multi-byte UTF-8
    // character sorts after "." just as the character itself does.
    if (!message.empty() && static_cast<unsigned char>(message.back()) > static_cast<unsigned char>('.'))
        return message + ".";
    return message;
}

namespace {

void showErrorSafely(const std::string& message) noexcept {
    try {
        Application::instance().showError(message);
    } catch (...) {
        // The box itself failed; there is nowhere left to report it.
    }
}

}  // namespace

void dispatch(const std::function<void()>& handler) noexcept {
    try {
        if (handler) handler();
    } catch (const model::Erro& e) {
        showErrorSafely(e.mensagem());
    } catch (const std::exception& e) {
        showErrorSafely(e.what());
    } catch (...) {
        showErrorSafely(kUnknownError);
    }
}

}  // namespace plat

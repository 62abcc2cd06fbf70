// The decimal separator follows the user's regional settings on Windows: read
// at start, and read again when the system announces that the settings
// changed (WM_SETTINGCHANGE with "intl", which the Control Panel broadcasts
// after it stores a new setting).

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "app/win32/programa.h"
#include "model/textos_numericos.h"
#include "platform/win32/controls.h"
#include "ui/Unit1.h"

namespace {

// The user's separator set to another for the test, and back afterwards.
class SeparadorDoUsuario {
public:
    explicit SeparadorDoUsuario(const wchar_t* novo)
    {
        GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, anterior_, 8);
        SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, novo);
    }
    ~SeparadorDoUsuario() { SetLocaleInfoW(LOCALE_USER_DEFAULT, LOCALE_SDECIMAL, anterior_); }
    SeparadorDoUsuario(const SeparadorDoUsuario&) = delete;
    SeparadorDoUsuario& operator=(const SeparadorDoUsuario&) = delete;

private:
    wchar_t anterior_[8] = {};
};

class Janelas : public testing::Test {
protected:
    static void SetUpTestSuite()
    {
        app::preparaAplicacao(GetModuleHandleW(nullptr), SW_HIDE);
        app::criaJanelas();
    }
    static void TearDownTestSuite() { app::destroiJanelas(); }
    static HWND principal() { return plat::win32::nodeOf(Form1->peer()).hwnd(); }
};

TEST_F(Janelas, LeOSeparadorDeNovoQuandoOSistemaAvisa)
{
    SeparadorDoUsuario mudado(L";");
    SendMessageW(principal(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(model::separadorDecimal(), ";");
}

TEST_F(Janelas, OutroAvisoNaoLeOSeparador)
{
    model::defineSeparadorDecimal(",");
    SeparadorDoUsuario mudado(L";");
    SendMessageW(principal(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"WindowMetrics"));
    EXPECT_EQ(model::separadorDecimal(), ",");
}

TEST_F(Janelas, SeparadorDeMaisDeUmCaractereDaOPrimeiro)
{
    SeparadorDoUsuario mudado(L"٫x");
    SendMessageW(principal(), WM_SETTINGCHANGE, 0, reinterpret_cast<LPARAM>(L"intl"));
    EXPECT_EQ(model::separadorDecimal(), "\u066B");
}

}  // namespace

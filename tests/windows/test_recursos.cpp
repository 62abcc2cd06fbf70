// The resources inside the program file, read back as Windows reads them:
// the version card that Explorer's Properties and the task manager show, the
// icon group Explorer shows for the file, and the manifest that the loader
// applies before the program's first line runs.
//
// The program file's path is the first argument after GoogleTest's own.

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdint>
#include <string>
#include <vector>

#include "recursos.h"

namespace {

std::wstring caminhoDoPrograma;

std::wstring comoTextoLargo(const char* texto)
{
    const int n = MultiByteToWideChar(CP_UTF8, 0, texto, -1, nullptr, 0);
    std::wstring largo(n > 0 ? n - 1 : 0, L'\0');
    if (n > 1) MultiByteToWideChar(CP_UTF8, 0, texto, -1, largo.data(), n);
    return largo;
}

// The whole version resource, as GetFileVersionInfoW copies it out.
std::vector<std::byte> leVersao()
{
    DWORD ignorado = 0;
    const DWORD tamanho = GetFileVersionInfoSizeW(caminhoDoPrograma.c_str(), &ignorado);
    if (tamanho == 0) return {};
    std::vector<std::byte> bloco(tamanho);
    if (!GetFileVersionInfoW(caminhoDoPrograma.c_str(), 0, tamanho, bloco.data())) return {};
    return bloco;
}

// The program file loaded as data only: nothing of it runs, its resources
// can be found and read.
class ComoDados {
public:
    ComoDados()
        : modulo_(LoadLibraryExW(caminhoDoPrograma.c_str(), nullptr,
                                 LOAD_LIBRARY_AS_DATAFILE | LOAD_LIBRARY_AS_IMAGE_RESOURCE))
    {
    }
    ~ComoDados()
    {
        if (modulo_) FreeLibrary(modulo_);
    }
    ComoDados(const ComoDados&) = delete;
    ComoDados& operator=(const ComoDados&) = delete;

    HMODULE modulo() const { return modulo_; }

    // The bytes of one resource; empty when it is not there.
    std::string recurso(WORD id, LPCWSTR tipo) const
    {
        HRSRC onde = FindResourceW(modulo_, MAKEINTRESOURCEW(id), tipo);
        if (!onde) return {};
        HGLOBAL carregado = LoadResource(modulo_, onde);
        const auto* bytes = static_cast<const char*>(LockResource(carregado));
        return bytes ? std::string(bytes, SizeofResource(modulo_, onde)) : std::string();
    }

private:
    HMODULE modulo_;
};

TEST(VersaoDoPrograma, NumerosFixos)
{
    const auto bloco = leVersao();
    ASSERT_FALSE(bloco.empty()) << "no version resource, error " << GetLastError();
    VS_FIXEDFILEINFO* fixo = nullptr;
    UINT tamanho = 0;
    ASSERT_TRUE(VerQueryValueW(bloco.data(), L"\\", reinterpret_cast<void**>(&fixo), &tamanho));
    ASSERT_GE(tamanho, sizeof(VS_FIXEDFILEINFO));
    EXPECT_EQ(fixo->dwSignature, 0xFEEF04BDu);
    // 0.4.0.0 and 1.0.0.0: the high word of each half is the first number.
    EXPECT_EQ(fixo->dwFileVersionMS, 0x00000004u);
    EXPECT_EQ(fixo->dwFileVersionLS, 0x00000000u);
    EXPECT_EQ(fixo->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixo->dwProductVersionLS, 0x00000000u);
    EXPECT_EQ(fixo->dwFileType, static_cast<DWORD>(VFT_APP));
    EXPECT_EQ(fixo->dwFileFlags & fixo->dwFileFlagsMask, 0u) << "debug, pre-release or patched flag set";
}

TEST(VersaoDoPrograma, PortuguesDoBrasilEIngles)
{
    const auto bloco = leVersao();
    ASSERT_FALSE(bloco.empty());
    std::uint16_t* traducoes = nullptr;
    UINT tamanho = 0;
    ASSERT_TRUE(VerQueryValueW(bloco.data(), L"\\VarFileInfo\\Translation", reinterpret_cast<void**>(&traducoes),
                               &tamanho));
    ASSERT_EQ(tamanho, 8u) << "two language and code page pairs";
    EXPECT_EQ(traducoes[0], 0x0416) << "Portuguese (Brazil), the program's own language, first";
    EXPECT_EQ(traducoes[1], 1200) << "Unicode";
    EXPECT_EQ(traducoes[2], 0x0409) << "English (United States)";
    EXPECT_EQ(traducoes[3], 1200) << "Unicode";
}

TEST(VersaoDoPrograma, Textos)
{
    struct Texto {
        const wchar_t* bloco;
        const wchar_t* nome;
        const wchar_t* valor;
    };
    // The â written as an escape, so that this table does not depend on how
    // any tool reads this file's own encoding. Only the description is in
    // words of a language.
    const Texto esperados[] = {
        {L"041604B0", L"FileDescription", L"Calcula par\u00E2metros TX-Cabo-Antena"},
        {L"040904B0", L"FileDescription", L"Calculates transmitter-cable-antenna parameters"},
    };
    const Texto nosDois[] = {
        {nullptr, L"FileVersion", L"0.4.0.0"},
        {nullptr, L"ProductVersion", L"1.0.0.0"},
        {nullptr, L"ProductName", L"VATREL"},
        {nullptr, L"CompanyName", L"The VATREL authors"},
        {nullptr, L"LegalCopyright", L"Copyright (c) 2026 The VATREL authors"},
        {nullptr, L"InternalName", L"vatrel"},
        {nullptr, L"OriginalFilename", L"vatrel.exe"},
    };
    std::vector<Texto> todos(std::begin(esperados), std::end(esperados));
    for (const wchar_t* b : {L"041604B0", L"040904B0"})
        for (Texto t : nosDois) {
            t.bloco = b;
            todos.push_back(t);
        }
    const auto bloco = leVersao();
    ASSERT_FALSE(bloco.empty());
    for (const auto& [qual, nome, valor] : todos) {
        const std::wstring consulta = std::wstring(L"\\StringFileInfo\\") + qual + L"\\" + nome;
        SCOPED_TRACE(testing::Message() << "value " << std::string(consulta.begin(), consulta.end()));
        wchar_t* lido = nullptr;
        UINT tamanho = 0;
        ASSERT_TRUE(VerQueryValueW(bloco.data(), consulta.c_str(), reinterpret_cast<void**>(&lido), &tamanho));
        // The length counts the closing null.
        EXPECT_EQ(std::wstring(lido, tamanho > 0 ? tamanho - 1 : 0), valor);
    }
}

TEST(IconeDoPrograma, GrupoPrincipalComTodosOsTamanhos)
{
    // Explorer shows the first icon group of the file: the program's own.
    static_assert(VATREL_ICONE_PRINCIPAL == 1);
    const ComoDados exe;
    ASSERT_NE(exe.modulo(), nullptr) << "error " << GetLastError();
    const std::string grupo = exe.recurso(VATREL_ICONE_PRINCIPAL, RT_GROUP_ICON);
    // A group: reserved word, type 1 (icon), count, then 14 bytes per image
    // (width, height, colours, reserved, planes, bits, size, icon id).
    ASSERT_GE(grupo.size(), 6u);
    const auto palavra = [&](std::size_t em) {
        return static_cast<unsigned>(static_cast<unsigned char>(grupo[em]) |
                                     static_cast<unsigned char>(grupo[em + 1]) << 8);
    };
    EXPECT_EQ(palavra(2), 1u);
    const unsigned n = palavra(4);
    ASSERT_EQ(grupo.size(), 6u + 14u * n);
    std::vector<unsigned> larguras;
    for (unsigned i = 0; i < n; ++i) {
        const std::size_t entrada = 6 + 14 * i;
        const unsigned largura = static_cast<unsigned char>(grupo[entrada]);
        larguras.push_back(largura);
        SCOPED_TRACE(testing::Message() << "image " << largura);
        EXPECT_EQ(static_cast<unsigned char>(grupo[entrada + 1]), largura) << "square";
        EXPECT_EQ(palavra(entrada + 6), 32u) << "full colour with alpha";
        const std::string imagem = exe.recurso(static_cast<WORD>(palavra(entrada + 12)), RT_ICON);
        EXPECT_FALSE(imagem.empty()) << "the group names an image the file does not hold";
    }
    EXPECT_EQ(larguras, (std::vector<unsigned>{16, 32, 48, 64, 128}));
}

TEST(ManifestoDoPrograma, ControlesTemasDpiSemElevacao)
{
    const ComoDados exe;
    ASSERT_NE(exe.modulo(), nullptr) << "error " << GetLastError();
    // Identifier 1: the manifest the loader applies to a program file.
    const std::string manifesto = exe.recurso(1, RT_MANIFEST);
    ASSERT_FALSE(manifesto.empty());
    const char* trechos[] = {
        "name=\"Microsoft.Windows.Common-Controls\" version=\"6.0.0.0\"",
        ">PerMonitorV2, PerMonitor</dpiAwareness>",
        ">true/pm</dpiAware>",
        "<supportedOS Id=\"{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}\"/>",
        "level=\"asInvoker\"",
    };
    for (const char* trecho : trechos)
        EXPECT_NE(manifesto.find(trecho), std::string::npos) << "missing: " << trecho;
    EXPECT_EQ(manifesto.find("requireAdministrator"), std::string::npos);
}

}  // namespace

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no program file; running them does.
    if (argc > 1) caminhoDoPrograma = comoTextoLargo(argv[1]);
    return RUN_ALL_TESTS();
}

// The yardstick for the Windows program: the four windows of vatrel.exe
// (the main window and the three it keeps hidden until asked for) as a
// Windows developer would write them on the plain API: CreateWindowExW of
// the system's own classes, no subclassing, no window properties, one window
// procedure for the few windows of its own. The controls come from the same
// layout tables the program builds itself from (TFormN::tabela(), read
// only), so both make the same controls at the same places.
//
// One thing it does beyond showing itself: a keystroke in the frequency
// field recalculates with the program's own engine, and only the result
// captions whose text changed are written, as the program does.
//
// Built twice from this file:
//   par_simples      every caption is a STATIC window;
//   par_sem_janelas  (PAR_LEGENDAS_DESENHADAS) captions are no windows: the
//                    window they sit on draws them, and a changed caption
//                    repaints only its old and new rectangle; a group box
//                    with captions on it is then a window of ours that
//                    draws its frame as the system's does.
//
//   par_simples              shows the main window; with
//                            VATREL_SAIR_AO_MOSTRAR=1 it quits after the
//                            first frame, as vatrel.exe does
//   par_simples --tecla N    times N keystrokes in the frequency field, as
//                            bench_tecla_win32 does in the real main window
//
// It scales to the system's dpi when it starts; it does not follow a later
// change of dpi, which nothing measured here makes.
#include <windows.h>
// After windows.h, which it builds on:
#include <commctrl.h>
#include <uxtheme.h>
#include <vssym32.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <deque>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/win32/sai_ao_pintar.h"
#include "bench/windows/medida_tecla.h"
#include "engine/calcula.h"
#include "model/aritmetica.h"
#include "model/erro.h"
#include "model/estado_calculo.h"
#include "model/textos_numericos.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"
#include "ui/Unit4.h"
#include "ui/tabela.h"

namespace {

#ifdef PAR_LEGENDAS_DESENHADAS
constexpr bool kLegendasDesenhadas = true;
constexpr const char* kNomeDoPar = "windowless captions";
#else
constexpr bool kLegendasDesenhadas = false;
constexpr const char* kNomeDoPar = "captions as windows";
#endif

constexpr const wchar_t* kClasseJanela = L"ParJanela";
constexpr const wchar_t* kClassePainel = L"ParPainel";
constexpr const wchar_t* kClasseQuadro = L"ParQuadro";  // a group box that draws captions on it

// The program's font: the face and size its layouts were drawn with.
constexpr const wchar_t* kFaceDoPrograma = L"MS Sans Serif";
constexpr int kAlturaDaFonte = 11;  // pixels at 96 dpi

// The main window as it starts: option 0 with its first alternative, so the
// panels of the other options are hidden and their groups of alternatives
// greyed.
constexpr std::string_view kOcultosNoInicio[] = {"Panel2", "Panel3", "Panel4", "Panel7", "Panel8"};
constexpr std::string_view kDesabilitadosNoInicio[] = {"RadioGroup3", "RadioGroup4"};

std::wstring largo(std::string_view texto)
{
    if (texto.empty()) return {};
    const int n = MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0);
    std::wstring w(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), w.data(), n);
    return w;
}

std::string estreito(std::wstring_view texto)
{
    if (texto.empty()) return {};
    const int n = WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), nullptr, 0, nullptr,
                                      nullptr);
    std::string s(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, texto.data(), static_cast<int>(texto.size()), s.data(), n, nullptr, nullptr);
    return s;
}

std::string textoDe(HWND janela)
{
    std::wstring w(static_cast<std::size_t>(GetWindowTextLengthW(janela)) + 1, L'\0');
    const int n = GetWindowTextW(janela, w.data(), static_cast<int>(w.size()));
    w.resize(static_cast<std::size_t>(std::max(n, 0)));
    return estreito(w);
}

COLORREF corDe(plat::Colour c) { return RGB(c.red, c.green, c.blue); }

// ---------------------------------------------------------------------------
// Scale, fonts and text sizes

int g_dpi = 96;
int g_alturaDaLinha = 13;  // of the program's font, in pixels

// Each edge scaled on its own, as the program does: controls that meet in
// the layout meet at any dpi.
int emPixels(int layout) { return layout * g_dpi / 96; }

RECT retanguloEmPixels(const plat::Rect& r)
{
    return {emPixels(r.left), emPixels(r.top), emPixels(r.left + r.width), emPixels(r.top + r.height)};
}

HFONT fonte(bool negrito, bool sublinhado)
{
    static std::array<HFONT, 4> fontes{};
    HFONT& f = fontes[(negrito ? 1 : 0) + (sublinhado ? 2 : 0)];
    if (f == nullptr) {
        LOGFONTW lf{};
        lf.lfHeight = -MulDiv(kAlturaDaFonte, g_dpi, 96);
        lf.lfWeight = negrito ? FW_BOLD : FW_NORMAL;
        lf.lfUnderline = sublinhado ? TRUE : FALSE;
        lf.lfCharSet = DEFAULT_CHARSET;
        lstrcpynW(lf.lfFaceName, kFaceDoPrograma, LF_FACESIZE);
        f = CreateFontIndirectW(&lf);
    }
    return f;
}

SIZE tamanhoDoTexto(const std::wstring& texto, HFONT f)
{
    static const HDC dc = CreateCompatibleDC(nullptr);
    const HGDIOBJ antiga = SelectObject(dc, f);
    SIZE s{0, 0};
    GetTextExtentPoint32W(dc, texto.empty() ? L" " : texto.c_str(), texto.empty() ? 1 : static_cast<int>(texto.size()),
                          &s);
    SelectObject(dc, antiga);
    if (texto.empty()) s.cx = 0;
    return s;
}

// ---------------------------------------------------------------------------
// The windows of our own: forms, panels, and (captions drawn) group boxes

// A caption drawn by the window it sits on.
struct Legenda {
    std::wstring texto;
    RECT onde;  // the text's own extent, in the client area of the window that draws it
    HFONT fonte;
    COLORREF cor;
};

struct Superficie {
    HBRUSH fundo = nullptr;  // a colour of its own; none: the face colour
    COLORREF corDasLegendas = GetSysColor(COLOR_BTNTEXT);
    bool chanfro = false;    // a lowered bevel round its edge
    bool quadro = false;     // a group box's frame, with its title
    std::wstring titulo = {};
    HTHEME tema = nullptr;   // the button's visual style, when there is one
    // A form's: its hint window, the control that takes the focus first,
    // and the one that had it when the form was last left.
    HWND dicas = nullptr;
    HWND primeiroFoco = nullptr;
    HWND focoGuardado = nullptr;
    std::vector<Legenda> legendas;
    std::vector<std::pair<HWND, COLORREF>> coresDosFilhos;  // captions in a colour of their own
};

std::deque<Superficie> g_superficies;  // stable addresses, each window keeps its own

Superficie* superficieDe(HWND janela) { return reinterpret_cast<Superficie*>(GetWindowLongPtrW(janela, GWLP_USERDATA)); }

HBRUSH fundoDe(const Superficie& s) { return s.fundo != nullptr ? s.fundo : GetSysColorBrush(COLOR_BTNFACE); }

void desenhaLegendas(const Superficie& s, HDC dc, const RECT& area)
{
    if (s.legendas.empty()) return;
    SetBkMode(dc, TRANSPARENT);
    const HGDIOBJ antiga = GetCurrentObject(dc, OBJ_FONT);
    for (const Legenda& l : s.legendas) {
        // Only those in the region being painted: after a result changed,
        // that is its old and its new rectangle, not all that lie between.
        RECT dentro;
        if (!IntersectRect(&dentro, &l.onde, &area) || !RectVisible(dc, &l.onde)) continue;
        SelectObject(dc, l.fonte);
        SetTextColor(dc, l.cor);
        RECT onde = l.onde;
        DrawTextW(dc, l.texto.c_str(), static_cast<int>(l.texto.size()), &onde, DT_SINGLELINE | DT_NOPREFIX | DT_NOCLIP);
    }
    SelectObject(dc, antiga);
}

// As the system's group box draws itself: the frame in the visual style
// (etched without one) through the middle of the title's line, the title
// on the face colour.
void desenhaQuadro(HWND janela, const Superficie& s, HDC dc, const RECT& area)
{
    RECT r;
    GetClientRect(janela, &r);
    // A repaint inside the frame (a result changed) leaves it alone: drawn
    // in a visual style, the frame costs more than the captions.
    const RECT dentro{r.left + 3, r.top + g_alturaDaLinha + 1, r.right - 3, r.bottom - 3};
    if (area.left >= dentro.left && area.top >= dentro.top && area.right <= dentro.right && area.bottom <= dentro.bottom)
        return;
    r.top += g_alturaDaLinha / 2 - 1;
    COLORREF corDoTitulo = GetSysColor(COLOR_BTNTEXT);
    if (s.tema != nullptr) {
        DrawThemeBackground(s.tema, dc, BP_GROUPBOX, GBS_NORMAL, &r, nullptr);
        GetThemeColor(s.tema, BP_GROUPBOX, GBS_NORMAL, TMT_TEXTCOLOR, &corDoTitulo);
    } else {
        DrawEdge(dc, &r, EDGE_ETCHED, BF_RECT);
    }
    if (s.titulo.empty()) return;
    const HGDIOBJ antiga = SelectObject(dc, fonte(false, false));
    RECT t{8, 0, 0, 0};
    DrawTextW(dc, s.titulo.c_str(), static_cast<int>(s.titulo.size()), &t, DT_CALCRECT | DT_SINGLELINE | DT_NOPREFIX);
    FillRect(dc, &t, fundoDe(s));
    SetBkMode(dc, TRANSPARENT);
    SetTextColor(dc, corDoTitulo);
    DrawTextW(dc, s.titulo.c_str(), static_cast<int>(s.titulo.size()), &t, DT_SINGLELINE | DT_NOPREFIX);
    SelectObject(dc, antiga);
}

void desenha(HWND janela, const Superficie& s, HDC dc, const RECT& area)
{
    if (s.chanfro) {
        RECT r;
        GetClientRect(janela, &r);
        DrawEdge(dc, &r, BDR_SUNKENOUTER, BF_RECT);
    }
    if (s.quadro) desenhaQuadro(janela, s, dc, area);
    desenhaLegendas(s, dc, area);
}

// A form gives the focus back to the control that had it, or to the first
// in its tab order, its text selected, as a dialog does.
void devolveFoco(HWND janela, const Superficie& s)
{
    if (s.focoGuardado != nullptr && IsWindow(s.focoGuardado) && IsChild(janela, s.focoGuardado) &&
        IsWindowVisible(s.focoGuardado) && IsWindowEnabled(s.focoGuardado)) {
        SetFocus(s.focoGuardado);
    } else if (s.primeiroFoco != nullptr) {
        SetFocus(s.primeiroFoco);
        SendMessageW(s.primeiroFoco, EM_SETSEL, 0, -1);
    }
}

void pintaFundo(HWND janela, const Superficie& s, HDC dc)
{
    RECT r;
    GetClientRect(janela, &r);
    FillRect(dc, &r, fundoDe(s));
}

void aoComando(HWND origem, WORD codigo);

LRESULT procedimentoDaSuperficie(HWND janela, UINT mensagem, WPARAM wParam, LPARAM lParam)
{
    Superficie* s = superficieDe(janela);
    if (s == nullptr) return DefWindowProcW(janela, mensagem, wParam, lParam);
    switch (mensagem) {
    case WM_ERASEBKGND:
        pintaFundo(janela, *s, reinterpret_cast<HDC>(wParam));
        return 1;
    case WM_PRINTCLIENT: {
        const auto dc = reinterpret_cast<HDC>(wParam);
        RECT r;
        GetClientRect(janela, &r);
        pintaFundo(janela, *s, dc);
        desenha(janela, *s, dc, r);
        return 0;
    }
    case WM_PAINT: {
        PAINTSTRUCT ps;
        const HDC dc = BeginPaint(janela, &ps);
        desenha(janela, *s, dc, ps.rcPaint);
        EndPaint(janela, &ps);
        return 0;
    }
    case WM_CTLCOLORSTATIC: {
        const auto filho = reinterpret_cast<HWND>(lParam);
        const auto cor = std::find_if(s->coresDosFilhos.begin(), s->coresDosFilhos.end(),
                                      [filho](const auto& c) { return c.first == filho; });
        if (s->fundo == nullptr && cor == s->coresDosFilhos.end()) break;
        const auto dc = reinterpret_cast<HDC>(wParam);
        LOGBRUSH pincel{};
        GetObjectW(fundoDe(*s), sizeof pincel, &pincel);
        SetBkColor(dc, pincel.lbColor);
        SetTextColor(dc, cor != s->coresDosFilhos.end() ? cor->second : s->corDasLegendas);
        return reinterpret_cast<LRESULT>(fundoDe(*s));
    }
    case WM_COMMAND:
        if (lParam != 0) aoComando(reinterpret_cast<HWND>(lParam), HIWORD(wParam));
        return 0;
    case WM_ACTIVATE:
        if (s->primeiroFoco == nullptr) break;
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND foco = GetFocus();
            if (foco != nullptr && IsChild(janela, foco)) s->focoGuardado = foco;
        } else if (!IsIconic(janela)) {
            devolveFoco(janela, *s);
        }
        return 0;
    case WM_SETFOCUS:
        if (s->primeiroFoco == nullptr) break;
        devolveFoco(janela, *s);
        return 0;
    case WM_CLOSE:
        // The main window ends the program; the others only hide.
        if (GetWindow(janela, GW_OWNER) == nullptr)
            DestroyWindow(janela);
        else
            ShowWindow(janela, SW_HIDE);
        return 0;
    case WM_DESTROY:
        if (GetWindow(janela, GW_OWNER) == nullptr && (GetWindowLongW(janela, GWL_STYLE) & WS_CHILD) == 0)
            PostQuitMessage(0);
        return 0;
    default:
        break;
    }
    return DefWindowProcW(janela, mensagem, wParam, lParam);
}

// No exception may leave a window procedure: the system's code between it
// and the message loop cannot pass one on.
template <LRESULT (*Procedimento)(HWND, UINT, WPARAM, LPARAM)>
LRESULT CALLBACK semExcecoes(HWND janela, UINT mensagem, WPARAM wParam, LPARAM lParam)
{
    if (mensagem == WM_NCCREATE)
        SetWindowLongPtrW(janela, GWLP_USERDATA,
                          reinterpret_cast<LONG_PTR>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams));
    try {
        return Procedimento(janela, mensagem, wParam, lParam);
    } catch (...) {
        return 0;
    }
}

void registraClasses(HINSTANCE instancia)
{
    WNDCLASSEXW c{};
    c.cbSize = sizeof c;
    c.lpfnWndProc = semExcecoes<procedimentoDaSuperficie>;
    c.hInstance = instancia;
    c.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    c.hIcon = static_cast<HICON>(LoadImageW(instancia, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXICON),
                                            GetSystemMetrics(SM_CYICON), LR_DEFAULTCOLOR));
    c.hIconSm = static_cast<HICON>(LoadImageW(instancia, MAKEINTRESOURCEW(1), IMAGE_ICON, GetSystemMetrics(SM_CXSMICON),
                                              GetSystemMetrics(SM_CYSMICON), LR_DEFAULTCOLOR));
    c.lpszClassName = kClasseJanela;
    RegisterClassExW(&c);
    c.hIcon = c.hIconSm = nullptr;
    c.lpszClassName = kClassePainel;
    RegisterClassExW(&c);
    if (kLegendasDesenhadas) {
        c.lpszClassName = kClasseQuadro;
        RegisterClassExW(&c);
    }
}

// ---------------------------------------------------------------------------
// A window built from its table

constexpr DWORD kFilho = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;

bool eLegenda(const ui::Linha& l) { return l.tipo == ui::Tipo::Texto || l.tipo == ui::Tipo::Rotulo; }
bool eQuadro(const ui::Linha& l) { return l.tipo == ui::Tipo::Quadro || l.tipo == ui::Tipo::GrupoDeOpcoes; }

bool estaEm(std::string_view nome, const auto& lista)
{
    return std::find(std::begin(lista), std::end(lista), nome) != std::end(lista);
}

struct Feito {
    const ui::Linha* linha;
    HWND janela = nullptr;               // none: a caption drawn by its parent
    Superficie* superficie = nullptr;    // the row's own, when it is a window of ours
    std::size_t legenda = 0;             // a drawn caption: its place among its parent's
    std::vector<HWND> itens = {};        // a radio group's buttons
};

class Janela {
public:
    Janela(const ui::Tabela& t, HWND dono, HINSTANCE instancia);

    HWND hwnd() const { return janela_; }
    const Feito& porNome(std::string_view nome) const;
    // The window of ours the row sits on; none: a system window (a group
    // box, when captions are windows).
    Superficie* superficieDoPai(const ui::Linha& l);

private:
    HWND janelaDoPai(const ui::Linha& l) const;
    plat::Rect retanguloDoPai(const ui::Linha& l) const;
    void cria(const ui::Linha& l, HINSTANCE instancia);
    void criaLegenda(Feito& f, const ui::Linha& l, HINSTANCE instancia);
    void criaGrupoDeOpcoes(Feito& f, const ui::Linha& l, HINSTANCE instancia);
    int larguraDoRotulo(const ui::Linha& l) const;
    void daDica(const Feito& f, std::size_t indice);
    void empilhaQuadros();

    const ui::Tabela& tabela_;
    HWND janela_ = nullptr;
    Superficie* superficie_ = nullptr;
    std::vector<Feito> feitos_;
};

Janela::Janela(const ui::Tabela& t, HWND dono, HINSTANCE instancia) : tabela_(t)
{
    const bool principal = dono == nullptr;
    // No clipping of the children: the window erases under them and they
    // paint over it, the system's group boxes among them (they erase nothing).
    const DWORD estilo = principal ? WS_OVERLAPPEDWINDOW : WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU;
    const DWORD estiloEx = WS_EX_CONTROLPARENT | (principal ? 0 : WS_EX_DLGMODALFRAME);
    RECT r{0, 0, emPixels(t.largura), emPixels(t.altura)};
    AdjustWindowRectExForDpi(&r, estilo, FALSE, estiloEx, static_cast<UINT>(g_dpi));
    const int largura = r.right - r.left, altura = r.bottom - r.top;
    // The main window centred on the work area, never above or left of it;
    // the others are placed when first shown.
    int x = 0, y = 0;
    if (principal) {
        RECT area;
        SystemParametersInfoW(SPI_GETWORKAREA, 0, &area, 0);
        x = std::max(area.left, area.left + (area.right - area.left - largura) / 2);
        y = std::max(area.top, area.top + (area.bottom - area.top - altura) / 2);
    }
    superficie_ = &g_superficies.emplace_back();
    janela_ = CreateWindowExW(estiloEx, kClasseJanela, largo(t.titulo).c_str(), estilo, x, y, largura, altura, dono,
                              nullptr, instancia, superficie_);
    if (janela_ == nullptr) throw std::runtime_error("CreateWindowExW");
    feitos_.reserve(t.linhas.size());
    for (const ui::Linha& l : t.linhas) cria(l, instancia);
    empilhaQuadros();
    for (const Feito& f : feitos_)
        if (f.linha->ordemTab == 1) superficie_->primeiroFoco = f.itens.empty() ? f.janela : f.itens.front();
}

const Feito& Janela::porNome(std::string_view nome) const
{
    for (const Feito& f : feitos_)
        if (nome == f.linha->nome) return f;
    throw std::logic_error(std::string("no control ") + std::string(nome));
}

HWND Janela::janelaDoPai(const ui::Linha& l) const { return l.pai == nullptr ? janela_ : porNome(l.pai).janela; }

plat::Rect Janela::retanguloDoPai(const ui::Linha& l) const
{
    return l.pai == nullptr ? plat::Rect{0, 0, tabela_.largura, tabela_.altura} : porNome(l.pai).linha->retangulo;
}

Superficie* Janela::superficieDoPai(const ui::Linha& l)
{
    return l.pai == nullptr ? superficie_ : porNome(l.pai).superficie;
}

void Janela::cria(const ui::Linha& l, HINSTANCE instancia)
{
    Feito& f = feitos_.emplace_back(Feito{&l});
    const HWND pai = janelaDoPai(l);
    const RECT r = retanguloEmPixels(l.retangulo);
    const int largura = r.right - r.left, altura = r.bottom - r.top;
    const std::wstring texto = largo(l.texto);
    // Group boxes with captions on them draw those captions themselves.
    const bool temLegendas = std::any_of(tabela_.linhas.begin(), tabela_.linhas.end(), [&l](const ui::Linha& o) {
        return o.pai != nullptr && std::string_view(o.pai) == l.nome && eLegenda(o);
    });
    switch (l.tipo) {
    case ui::Tipo::Campo:
        f.janela = CreateWindowExW(WS_EX_CLIENTEDGE, L"EDIT", texto.c_str(), kFilho | WS_TABSTOP | ES_AUTOHSCROLL,
                                   r.left, r.top, largura, altura, pai, nullptr, instancia, nullptr);
        break;
    case ui::Tipo::Texto:
    case ui::Tipo::Rotulo:
        criaLegenda(f, l, instancia);
        break;
    case ui::Tipo::Painel: {
        Superficie& s = g_superficies.emplace_back();
        s.chanfro = l.aspecto.chanfroRebaixado;
        if (l.aspecto.fundo) {
            s.fundo = CreateSolidBrush(corDe(*l.aspecto.fundo));
            // Black or white captions, whichever reads on the panel's colour.
            s.corDasLegendas = l.aspecto.fundo->isLight() ? RGB(0, 0, 0) : RGB(255, 255, 255);
        }
        const DWORD visivel = estaEm(l.nome, kOcultosNoInicio) ? 0 : WS_VISIBLE;
        f.superficie = &s;
        f.janela = CreateWindowExW(WS_EX_CONTROLPARENT, kClassePainel, L"",
                                   (kFilho & ~WS_VISIBLE) | visivel | WS_CLIPCHILDREN, r.left, r.top, largura, altura,
                                   pai, nullptr, instancia, &s);
        break;
    }
    case ui::Tipo::Quadro:
        if (kLegendasDesenhadas && temLegendas) {
            Superficie& s = g_superficies.emplace_back();
            s.quadro = true;
            s.titulo = texto;
            f.superficie = &s;
            f.janela = CreateWindowExW(0, kClasseQuadro, texto.c_str(), kFilho, r.left, r.top, largura, altura, pai,
                                       nullptr, instancia, &s);
            if (f.janela != nullptr && IsAppThemed()) s.tema = OpenThemeData(f.janela, L"BUTTON");
        } else {
            f.janela = CreateWindowExW(0, L"BUTTON", texto.c_str(), kFilho | BS_GROUPBOX, r.left, r.top, largura,
                                       altura, pai, nullptr, instancia, nullptr);
        }
        break;
    case ui::Tipo::GrupoDeOpcoes:
        criaGrupoDeOpcoes(f, l, instancia);
        break;
    case ui::Tipo::Lista: {
        // The window's height covers the open list, one line per entry.
        const int entradas = std::max(static_cast<int>(l.itens.size()), 1);
        f.janela = CreateWindowExW(0, L"COMBOBOX", L"", kFilho | WS_TABSTOP | WS_VSCROLL | CBS_DROPDOWN | CBS_AUTOHSCROLL,
                                   r.left, r.top, largura, emPixels(l.retangulo.height * (1 + entradas)), pai, nullptr,
                                   instancia, nullptr);
        for (const std::string& item : l.itens)
            SendMessageW(f.janela, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(largo(item).c_str()));
        SendMessageW(f.janela, CB_SETMINVISIBLE, static_cast<WPARAM>(entradas), 0);
        SetWindowTextW(f.janela, texto.c_str());
        break;
    }
    case ui::Tipo::Botao:
        f.janela = CreateWindowExW(0, L"BUTTON", texto.c_str(), kFilho | BS_PUSHBUTTON, r.left, r.top, largura, altura,
                                   pai, nullptr, instancia, nullptr);
        break;
    }
    if (f.janela == nullptr && !(kLegendasDesenhadas && eLegenda(l))) throw std::runtime_error("CreateWindowExW");
    if (f.janela != nullptr && f.superficie == nullptr) {
        SendMessageW(f.janela, WM_SETFONT,
                     reinterpret_cast<WPARAM>(fonte(l.aspecto.negrito, l.aspecto.sublinhado)), FALSE);
        if (Superficie* s = superficieDoPai(l); s != nullptr && l.aspecto.corDoTexto)
            s->coresDosFilhos.emplace_back(f.janela, corDe(*l.aspecto.corDoTexto));
    }
    if (!l.dica.empty()) daDica(f, feitos_.size() - 1);
}

void Janela::criaLegenda(Feito& f, const ui::Linha& l, HINSTANCE instancia)
{
    const HFONT fl = fonte(l.aspecto.negrito, l.aspecto.sublinhado);
    const std::wstring texto = largo(l.texto);
    const RECT r = retanguloEmPixels(l.retangulo);
    if (kLegendasDesenhadas) {
        // Every window that holds captions in the tables is one of ours.
        Superficie* sobre = superficieDoPai(l);
        if (sobre == nullptr) throw std::logic_error(std::string("no window of ours under ") + l.nome);
        Superficie& s = *sobre;
        const SIZE t = tamanhoDoTexto(texto, fl);
        const COLORREF cor = l.aspecto.corDoTexto ? corDe(*l.aspecto.corDoTexto) : s.corDasLegendas;
        s.legendas.push_back({texto, {r.left, r.top, r.left + t.cx, r.top + t.cy}, fl, cor});
        f.legenda = s.legendas.size() - 1;
        return;
    }
    // A fixed caption as wide as its text; a result as wide as the room it
    // has on its line, so that any result fits without moving it.
    const int largura =
        l.tipo == ui::Tipo::Texto ? tamanhoDoTexto(texto, fl).cx : emPixels(larguraDoRotulo(l));
    // SS_NOTIFY: the caption gets the mouse, and with it its hint.
    f.janela = CreateWindowExW(0, L"STATIC", texto.c_str(), kFilho | SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_NOTIFY, r.left,
                               r.top, largura, r.bottom - r.top, janelaDoPai(l), nullptr, instancia, nullptr);
}

// From the label's left edge to the nearest control to its right on its
// line, or to the inside of its parent's edge.
int Janela::larguraDoRotulo(const ui::Linha& l) const
{
    constexpr int kMargem = 8;
    const plat::Rect& a = l.retangulo;
    int direita = retanguloDoPai(l).width - kMargem;
    for (const ui::Linha& o : tabela_.linhas) {
        const bool mesmoPai = (o.pai == nullptr) == (l.pai == nullptr) &&
                              (o.pai == nullptr || std::string_view(o.pai) == l.pai);
        if (&o == &l || !mesmoPai) continue;
        const plat::Rect& b = o.retangulo;
        const bool mesmaLinha = b.top < a.top + a.height && a.top < b.top + b.height;
        if (mesmaLinha && b.left > a.left) direita = std::min(direita, b.left - 2);
    }
    return std::max(direita - a.left, a.width);
}

void Janela::criaGrupoDeOpcoes(Feito& f, const ui::Linha& l, HINSTANCE instancia)
{
    const RECT r = retanguloEmPixels(l.retangulo);
    const int largura = r.right - r.left, altura = r.bottom - r.top;
    const DWORD desabilitado = estaEm(l.nome, kDesabilitadosNoInicio) ? WS_DISABLED : 0;
    f.janela = CreateWindowExW(0, L"BUTTON", largo(l.texto).c_str(), kFilho | BS_GROUPBOX | desabilitado, r.left, r.top,
                               largura, altura, janelaDoPai(l), nullptr, instancia, nullptr);
    if (f.janela == nullptr || l.itens.empty()) return;
    // The items share the height under the title, as the program lays them
    // out; the first starts the group, is its tab stop and is checked.
    const int titulo = g_alturaDaLinha;
    const int n = static_cast<int>(l.itens.size());
    const int espaco = std::max(altura - titulo - 5, 0);
    const int alturaDoItem = espaco / n;
    const int topo = titulo + 1 + (espaco % n) / 2;
    for (int i = 0; i < n; ++i) {
        const DWORD primeiro = i == 0 ? WS_GROUP | WS_TABSTOP : 0;
        const HWND item = CreateWindowExW(0, L"BUTTON", largo(l.itens[static_cast<std::size_t>(i)]).c_str(),
                                          WS_CHILD | WS_VISIBLE | BS_AUTORADIOBUTTON | primeiro | desabilitado, 8,
                                          topo + i * alturaDoItem, std::max(largura - 10, 0), alturaDoItem, f.janela,
                                          nullptr, instancia, nullptr);
        if (item == nullptr) throw std::runtime_error("CreateWindowExW");
        SendMessageW(item, WM_SETFONT, reinterpret_cast<WPARAM>(fonte(false, false)), FALSE);
        if (i == 0) SendMessageW(item, BM_SETCHECK, BST_CHECKED, 0);
        f.itens.push_back(item);
    }
}

// One hint window per form, made with the first hint; the message loop
// hands it the mouse's messages (TTM_RELAYEVENT), so no control is
// subclassed for it.
void Janela::daDica(const Feito& f, std::size_t indice)
{
    if (superficie_->dicas == nullptr) {
        superficie_->dicas = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX,
                                             0, 0, 0, 0, janela_, nullptr, nullptr, nullptr);
        SendMessageW(superficie_->dicas, TTM_SETDELAYTIME, TTDT_INITIAL, plat::kHintDelayMs);
        SendMessageW(superficie_->dicas, TTM_SETDELAYTIME, TTDT_AUTOPOP, plat::kHintDurationMs);
        SendMessageW(superficie_->dicas, WM_SETFONT, reinterpret_cast<WPARAM>(fonte(false, false)), FALSE);
    }
    std::wstring texto = largo(f.linha->dica);
    TOOLINFOW ferramenta{};
    ferramenta.cbSize = sizeof ferramenta;
    ferramenta.lpszText = texto.data();
    if (f.janela != nullptr) {
        ferramenta.uFlags = TTF_IDISHWND;
        ferramenta.hwnd = janela_;
        ferramenta.uId = reinterpret_cast<UINT_PTR>(f.janela);
    } else {
        // A drawn caption: its rectangle on the window that draws it.
        const Superficie& s = *superficieDoPai(*f.linha);
        ferramenta.hwnd = janelaDoPai(*f.linha);
        ferramenta.uId = indice + 1;
        ferramenta.rect = s.legendas[f.legenda].onde;
    }
    SendMessageW(superficie_->dicas, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&ferramenta));
}

// Group boxes under everything else on their parent, the larger ones
// lowest: with every child clipping its siblings, a frame over the
// controls it encloses would hide them.
void Janela::empilhaQuadros()
{
    std::vector<const Feito*> quadros;
    for (const Feito& f : feitos_)
        if (eQuadro(*f.linha) && f.janela != nullptr) quadros.push_back(&f);
    const auto area = [](const Feito* f) { return f->linha->retangulo.width * f->linha->retangulo.height; };
    std::stable_sort(quadros.begin(), quadros.end(), [&](const Feito* a, const Feito* b) { return area(a) < area(b); });
    for (const Feito* f : quadros)
        SetWindowPos(f->janela, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

// ---------------------------------------------------------------------------
// The main window's calculation, on the program's engine

model::EstadoCalculo g_estado;

class Calculo final : public engine::JanelaCalculo {
public:
    explicit Calculo(Janela& principal);

    int itemIndex(engine::Grupo grupo) const override;
    void defineLegenda(engine::Rotulo rotulo, const std::string& texto) override;
    std::string textoCampo(engine::Campo campo) const override;
    void defineTextoCampo(engine::Campo campo, const std::string& texto) override;

    HWND frequencia() const { return frequencia_; }
    const std::string& escrito(engine::Rotulo rotulo) const { return rotulos_[static_cast<std::size_t>(rotulo)].escrito; }
    void frequenciaMudou();

private:
    struct Rotulo {
        HWND janela = nullptr;              // a caption that is a window
        Superficie* superficie = nullptr;   // or drawn by this one
        HWND desenhadaEm = nullptr;
        std::size_t legenda = 0;
        std::string escrito;
    };
    HWND campo(engine::Campo c) const;

    std::array<std::vector<HWND>, 4> grupos_;
    std::array<Rotulo, engine::kNumeroDeRotulos> rotulos_;
    HWND frequencia_, edit3_, edit11_, edit16_;
};

Calculo::Calculo(Janela& principal)
    : frequencia_(principal.porNome("Edit1").janela),
      edit3_(principal.porNome("Edit3").janela),
      edit11_(principal.porNome("Edit11").janela),
      edit16_(principal.porNome("Edit16").janela)
{
    const char* const nomesDosGrupos[] = {"RadioGroup1", "RadioGroup2", "RadioGroup3", "RadioGroup4"};
    for (std::size_t i = 0; i < grupos_.size(); ++i) grupos_[i] = principal.porNome(nomesDosGrupos[i]).itens;
    for (const engine::Rotulo r : engine::todosOsRotulos()) {
        const Feito& f = principal.porNome(engine::nomeDoRotulo(r));
        Rotulo& rotulo = rotulos_[static_cast<std::size_t>(r)];
        rotulo.janela = f.janela;
        rotulo.escrito = f.linha->texto;
        if (f.janela == nullptr) {
            rotulo.superficie = principal.superficieDoPai(*f.linha);
            rotulo.desenhadaEm = f.linha->pai == nullptr ? principal.hwnd() : principal.porNome(f.linha->pai).janela;
            rotulo.legenda = f.legenda;
        }
    }
}

int Calculo::itemIndex(engine::Grupo grupo) const
{
    const std::vector<HWND>& itens = grupos_[static_cast<std::size_t>(grupo)];
    for (std::size_t i = 0; i < itens.size(); ++i)
        if (SendMessageW(itens[i], BM_GETCHECK, 0, 0) == BST_CHECKED) return static_cast<int>(i);
    return -1;
}

void Calculo::defineLegenda(engine::Rotulo r, const std::string& texto)
{
    Rotulo& rotulo = rotulos_[static_cast<std::size_t>(r)];
    if (texto == rotulo.escrito) return;
    rotulo.escrito = texto;
    if (rotulo.janela != nullptr) {
        SetWindowTextW(rotulo.janela, largo(texto).c_str());
        return;
    }
    // Drawn: its old and its new rectangle are repainted, nothing else.
    Legenda& l = rotulo.superficie->legendas[rotulo.legenda];
    const RECT antes = l.onde;
    l.texto = largo(texto);
    const SIZE t = tamanhoDoTexto(l.texto, l.fonte);
    l.onde = {antes.left, antes.top, antes.left + t.cx, antes.top + t.cy};
    InvalidateRect(rotulo.desenhadaEm, &antes, TRUE);
    InvalidateRect(rotulo.desenhadaEm, &l.onde, TRUE);
}

HWND Calculo::campo(engine::Campo c) const
{
    switch (c) {
    case engine::Campo::Edit3: return edit3_;
    case engine::Campo::Edit11: return edit11_;
    case engine::Campo::Edit16: return edit16_;
    }
    return nullptr;
}

std::string Calculo::textoCampo(engine::Campo c) const { return textoDe(campo(c)); }

void Calculo::defineTextoCampo(engine::Campo c, const std::string& texto)
{
    if (textoDe(campo(c)) != texto) SetWindowTextW(campo(c), largo(texto).c_str());
}

// As the program's frequency field: an empty text is the smallest frequency.
void Calculo::frequenciaMudou()
{
    const std::string t = textoDe(frequencia_);
    if (t.empty())
        g_estado.frequencia = 0.000001f;
    else
        model::armazena(g_estado.frequencia, model::parseReal(t));
    engine::calcula(g_estado, *this);
}

// ---------------------------------------------------------------------------
// The program

struct Programa {
    std::deque<Janela> janelas;  // Form1 to Form4
    Calculo* calculo = nullptr;
    HWND ajuda = nullptr, sobre = nullptr;  // the main window's two buttons
};

Programa g_programa;

// Over the main window, the first time it is shown, as the program's help
// and about windows.
void mostraSobreAPrincipal(HWND janela)
{
    if (!IsWindowVisible(janela)) {
        RECT dona, propria;
        GetWindowRect(g_programa.janelas.front().hwnd(), &dona);
        GetWindowRect(janela, &propria);
        const int largura = propria.right - propria.left, altura = propria.bottom - propria.top;
        SetWindowPos(janela, nullptr, dona.left + (dona.right - dona.left - largura) / 2,
                     dona.top + (dona.bottom - dona.top - altura) / 2, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    }
    ShowWindow(janela, SW_SHOW);
    SetForegroundWindow(janela);
}

void aoComando(HWND origem, WORD codigo)
{
    Programa& p = g_programa;
    if (p.calculo == nullptr) return;  // still being built
    if (codigo == EN_CHANGE && origem == p.calculo->frequencia()) {
        try {
            p.calculo->frequenciaMudou();
        } catch (const model::Erro& e) {
            MessageBoxW(GetAncestor(origem, GA_ROOT), largo(e.mensagem()).c_str(), nullptr, MB_OK | MB_ICONSTOP);
        }
    } else if (codigo == BN_CLICKED && origem == p.ajuda) {
        mostraSobreAPrincipal(p.janelas[3].hwnd());
    } else if (codigo == BN_CLICKED && origem == p.sobre) {
        mostraSobreAPrincipal(p.janelas[2].hwnd());
    }
}

// The mouse's messages go to the hint window of their form first; the
// keyboard moves between the controls as in a dialog.
void entrega(MSG& m)
{
    if (m.message >= WM_MOUSEFIRST && m.message <= WM_MOUSELAST) {
        const HWND raiz = GetAncestor(m.hwnd, GA_ROOT);
        if (const Superficie* s = raiz != nullptr ? superficieDe(raiz) : nullptr; s != nullptr && s->dicas != nullptr)
            SendMessageW(s->dicas, TTM_RELAYEVENT, 0, reinterpret_cast<LPARAM>(&m));
    }
    const HWND raiz = m.hwnd != nullptr ? GetAncestor(m.hwnd, GA_ROOT) : nullptr;
    if (raiz != nullptr && IsDialogMessageW(raiz, &m)) return;
    TranslateMessage(&m);
    DispatchMessageW(&m);
}

void processaEventos()
{
    MSG m;
    while (PeekMessageW(&m, nullptr, 0, 0, PM_REMOVE)) {
        if (m.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(m.wParam));
            return;
        }
        entrega(m);
    }
}

int laco()
{
    MSG m;
    BOOL ha;
    while ((ha = GetMessageW(&m, nullptr, 0, 0)) != 0) {
        if (ha == -1) return 1;
        entrega(m);
    }
    return static_cast<int>(m.wParam);
}

void leSeparadorDoUsuario()
{
    wchar_t separador[8] = {};
    const int n = GetLocaleInfoEx(LOCALE_NAME_USER_DEFAULT, LOCALE_SDECIMAL, separador, 8);
    model::defineSeparadorDecimal(n > 1 ? estreito(separador) : std::string());
}

void constroiJanelas(HINSTANCE instancia, Calculo*& calculo)
{
    Programa& p = g_programa;
    Janela& principal = p.janelas.emplace_back(TForm1::tabela(), nullptr, instancia);
    p.ajuda = principal.porNome("SpeedButton1").janela;
    p.sobre = principal.porNome("SpeedButton2").janela;
    static Calculo c(principal);
    model::atribuiValoresIniciais(g_estado);
    engine::calcula(g_estado, c);
    calculo = &c;
    // The other three belong to the main window and stay hidden until asked for.
    p.janelas.emplace_back(TForm2::tabela(), principal.hwnd(), instancia);
    p.janelas.emplace_back(TForm3::tabela(), principal.hwnd(), instancia);
    p.janelas.emplace_back(TForm4::tabela(), principal.hwnd(), instancia);
}

// ---------------------------------------------------------------------------
// Keystroke timing (--tecla N)

void digitaOuApaga(HWND campo, bool digita)
{
    const auto fim = static_cast<WPARAM>(GetWindowTextLengthW(campo));
    SendMessageW(campo, EM_SETSEL, fim, static_cast<LPARAM>(fim));
    if (digita) {
        SendMessageW(campo, WM_CHAR, L'7', 1);
        return;
    }
    SendMessageW(campo, WM_KEYDOWN, VK_BACK, 1);
    SendMessageW(campo, WM_CHAR, 8, 1);
    SendMessageW(campo, WM_KEYUP, VK_BACK, 0xC0000001);
}

// The timing must really recalculate: a digit typed into the frequency
// changes the quarter-wave length, and deleting it restores it.
bool tecladoRecalcula(const Calculo& c)
{
    const std::string antes = c.escrito(engine::Rotulo::Label6);
    digitaOuApaga(c.frequencia(), true);
    const std::string depois = c.escrito(engine::Rotulo::Label6);
    digitaOuApaga(c.frequencia(), false);
    if (depois == antes || c.escrito(engine::Rotulo::Label6) != antes) {
        bancada::escreve("a keystroke in the frequency field did not recalculate (Label6: %s, %s)\n", antes.c_str(),
                         depois.c_str());
        return false;
    }
    return true;
}

int medeTeclas(const Calculo& c, int teclas)
{
    processaEventos();
    if (!tecladoRecalcula(c)) return 1;
    const HWND campo = c.frequencia();
    const auto tecla = [campo](bool digita) { digitaOuApaga(campo, digita); };
    // A first pass untimed: the code and the font's glyphs warm.
    bancada::medeTeclas(teclas / 4, false, tecla, processaEventos);
    const std::vector<double> soTecla = bancada::medeTeclas(teclas, false, tecla, processaEventos);
    const std::vector<double> comPintura = bancada::medeTeclas(teclas, true, tecla, processaEventos);
    bancada::escreve("One keystroke in the frequency field of the plain Win32 peer, %s, %d keystrokes each:\n",
                     kNomeDoPar, teclas);
    bancada::mostraTempos("key to the last label written", soTecla);
    bancada::mostraTempos("key and the repaint after it", comPintura);
    bancada::escreve("  windows of the program: %d\n", bancada::janelasDoThread());
    return 0;
}

// "--tecla N" asks for the keystroke timing; 0 when not asked, -1 when N is
// not a count.
int teclasPedidas(const char* linhaDeComando)
{
    constexpr std::string_view kOpcao = "--tecla";
    const std::string_view linha(linhaDeComando);
    if (linha.substr(0, kOpcao.size()) != kOpcao) return linha.empty() ? 0 : -1;
    const int n = std::atoi(linhaDeComando + kOpcao.size());
    return n >= 2 ? n : -1;
}

}  // namespace

int WINAPI WinMain(HINSTANCE instancia, HINSTANCE, LPSTR linhaDeComando, int comoMostrar)
{
    const int teclas = teclasPedidas(linhaDeComando);
    if (teclas < 0) {
        bancada::escreve("usage: par_simples [--tecla keystrokes]\n");
        return 1;
    }
    model::preparaAritmetica();
    leSeparadorDoUsuario();
    const INITCOMMONCONTROLSEX controles{sizeof controles, ICC_STANDARD_CLASSES | ICC_BAR_CLASSES};
    InitCommonControlsEx(&controles);
    g_dpi = static_cast<int>(GetDpiForSystem());
    g_alturaDaLinha = tamanhoDoTexto(L"0", fonte(false, false)).cy;
    registraClasses(instancia);

    Calculo* calculo = nullptr;
    try {
        constroiJanelas(instancia, calculo);
    } catch (const std::exception& e) {
        MessageBoxW(nullptr, largo(e.what()).c_str(), nullptr, MB_OK | MB_ICONSTOP);
        return 1;
    }
    g_programa.calculo = calculo;

    app::saiAoPintarSePedido();
    const HWND principal = g_programa.janelas.front().hwnd();
    ShowWindow(principal, comoMostrar);
    UpdateWindow(principal);
    if (teclas > 0) {
        const int estado = medeTeclas(*calculo, teclas);
        DestroyWindow(principal);
        return estado;
    }
    return laco();
}

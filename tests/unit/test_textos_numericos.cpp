// The number texts: formatFixed digit for digit, what parseReal and
// parseInteger accept and refuse (with the exact message), the integer text
// and the process's decimal separator.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "model/aritmetica.h"
#include "model/erro.h"
#include "model/textos_numericos.h"

namespace {

using model::Extended;

// The decimal separator is state of the whole process, so a test that changes it must put it back.
// This guard does so at the end of its scope, also when the scope is left by an exception.
struct Separador {
    // Takes effect at once for both formatting and parsing.
    explicit Separador(const char* s) { model::defineSeparadorDecimal(s); }
    // Restores the comma, not whatever was set before; a guard nested in another would therefore
    // end the outer one's separator too.
    ~Separador() { model::defineSeparadorDecimal(","); }
};

// ---------------------------------------------------------------- formatFixed

struct Formato {
    // Literals with the L suffix keep extended precision. Rows written with f hold the nearest
    // single on purpose: 2.675f is slightly below 2.675 and so gives 2,67 and not 2,68.
    Extended valor;
    // p is the number of significant digits, held to 2 through 18, and d the number of decimals,
    // held to 18 at most. With E digits before the separator, rounding keeps the smaller of p and
    // E + d digits, and the exponent form is used when E exceeds p after rounding. For 1234.5678
    // with p 5 and d 2, five digits are kept, 12346, and the last decimal is filled with 0:
    // 1234,60. For 123456, E is 6, above 5, so the text is 1,2346E5.
    int p, d;
    const char* texto;
    const char* fonte;
};

// The value is first expanded to 18 digits and then rounded at the kept digit, halves away from
// zero. This double rounding is visible: a value 2^-66 below 0.125 expands to exactly 0.125 and
// gives 0,13, while one 2^-60 below stays under the half and gives 0,12. A carry can also change
// the form: 99999.75 rounds to 100000, E goes from 5 to 6, and the result is 1E5.
const Formato kFormatos[] = {
    // documented examples
    {0.0L, 5, 2, "0,00", "documented: zero"},
    {-0.0L, 5, 2, "0,00", "documented: negative zero gives the zero result"},
    {0.125L, 5, 2, "0,13", "documented: halves away from zero"},
    {-0.125L, 5, 2, "-0,13", "documented: halves away from zero, negative"},
    {0.375L, 5, 2, "0,38", "documented"},
    {2.5L, 5, 0, "3", "documented: no decimals"},
    {-0.0048828125L, 5, 2, "0,00", "documented: a negative value that rounds to zero has no sign"},
    {0.001L, 5, 2, "0,00", "documented"},
    {100.0L * 0.666f, 3, 1, "66,6", "documented: the single 0.666 times 100, 66.6000008..."},
    {146.0L, 5, 2, "146,00", "documented"},
    {1500.0L, 5, 2, "1500,00", "documented"},
    {99.99609375L, 4, 2, "100,00", "documented: the carry adds an integer digit"},
    {999.953125L, 4, 2, "1000,00", "documented"},
    {99999.375L, 5, 2, "99999,00", "documented: P digits leave no decimals"},
    {99999.75L, 5, 2, "1E5", "documented: the carry makes E exceed P"},
    {0.0434L, 1, 3, "0,043", "documented: P 1 acts as 2"},
    {0.00123L, 1, 4, "0,0012", "documented"},
    {1.0L, 1, 3, "1,000", "documented"},
    {123456.0L, 5, 2, "1,2346E5", "documented: exponent form"},
    {100000.0L, 5, 2, "1E5", "documented: exponent form without decimals"},
    {150.0L, 1, 3, "1,5E2", "documented: exponent form at P 1"},
    {1234.5678L, 5, 2, "1234,60", "documented: decimals beyond P digits read 0"},
    {0.12345L, 1, 4, "0,1200", "documented"},
    {2.37L, 1, 3, "2,400", "documented"},
    {1.01f, 1, 3, "1,000", "documented: the single 1.01"},
    {0.006L, 5, 2, "0,01", "documented: k = 0 with d1 of 5 or more gives the digit 1"},
    {0.004L, 5, 2, "0,00", "documented: E = -2, k = 0, d1 = 4 gives the zero result"},
    {2.675f, 5, 2, "2,67", "documented: the single nearest to 2.675 holds 2.67499995..."},
    {std::numeric_limits<Extended>::infinity(), 5, 2, "INF", "documented special value"},
    {-std::numeric_limits<Extended>::infinity(), 5, 2, "-INF", "documented special value"},
    {std::numeric_limits<Extended>::quiet_NaN(), 5, 2, "NAN", "documented special value"},
    // worked out by hand from formatFixed's rounding rules
    {0.125L - std::ldexp(1.0L, -66), 5, 2, "0,13",
     "independent: 0.12499999999999999998645 has the 18-digit expansion 0.125000000000000000, a half"},
    {0.125L - std::ldexp(1.0L, -60), 5, 2, "0,12",
     "independent: 0.12499999999999999913 keeps 0.124999999999999999 at 18 digits"},
    {-0.006L, 5, 2, "-0,01", "independent: a negative value that does not round to zero keeps its sign"},
    {-0.0001L, 5, 2, "0,00", "independent: k = -4 + 2 < 0 gives the zero result"},
    {5e-5L, 5, 4, "0,0001", "independent: k = 0, d1 = 5: digit 1 with E = -3"},
    {-123456.0L, 5, 2, "-1,2346E5", "independent: exponent form with a sign"},
    {999999.0L, 5, 2, "1E6", "independent: carry through all kept digits"},
    {1e20L, 5, 2, "1E20", "independent: exponent without plus sign or leading zeros"},
    {12345.0L, 5, 2, "12345,00", "independent: E equal to P stays fixed"},
    {0.5L, 2, 10, "0,5000000000", "independent: the decimals continue with 0"},
    {2.37L, 0, 3, "2,400", "independent: P below 2 counts as 2"},
    {2.37L, -5, 3, "2,400", "independent: P below 2 counts as 2"},
    {std::ldexp(1.0L, 70), 25, 0, "1,1805916207174113E21",
     "independent: 2^70 = 1180591620717411303424; P above 18 counts as 18, so E = 22 > 18 and the 18 kept "
     "digits 118059162071741130 lose their trailing zero"},
    {std::ldexp(1.0L, 59), 30, 2, "576460752303423488,00",
     "independent: 2^59 has exactly 18 digits, E = 18 = P, nothing dropped"},
    {0.1L, 5, 20, "0,100000000000000000", "independent: at most 18 decimals are written"},
    {0.0L, 5, 20, "0,000000000000000000", "independent: the zero result is held to 18 decimals too"},
};

TEST(FormatFixed, TextosExatosComVirgula)
{
    // Set here so that the result does not depend on which tests ran before this one.
    model::defineSeparadorDecimal(",");
    for (const auto& c : kFormatos) {
        // Adds the row's origin to a failure message, which tells whether the expectation is
        // documented or was derived separately.
        SCOPED_TRACE(c.fonte);
        EXPECT_EQ(model::formatFixed(c.valor, c.p, c.d), c.texto) << "P " << c.p << ", D " << c.d;
    }
}

TEST(FormatFixed, UsaOSeparadorDoProcesso)
{
    struct Caso {
        const char* separador;
        const char* texto;
    };
    // The second literal is split because a hexadecimal escape takes as many hex digits as follow:
    // written together, \xab60 would be one escape.
    const Caso casos[] = {{".", "1234.60"}, {"\xd9\xab", "1234\xd9\xab" "60"}};  // U+066B, two bytes
    for (const auto& c : casos) {
        // The guard lives for one pass of the loop, so the next row starts again from the comma.
        Separador s(c.separador);
        EXPECT_EQ(model::formatFixed(1234.5678L, 5, 2), c.texto);
    }
}

// ---------------------------------------------------------------- parseReal

std::string repete(char c, std::size_t n) { return std::string(n, c); }

struct Leitura {
    // A std::string, since some texts are 100000 characters long and are built at run time.
    std::string texto;
    // Compared for equality: 0,1 must give the same extended value as the literal 0.1L, with no
    // tolerance for the last bit.
    Extended valor;
    const char* fonte;
};

const std::vector<Leitura>& leiturasAceitas()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The exponent is limited by its value and not by its number of digits: 1E0500 is
    // accepted here, whereas 1E5000, equally long, is among the refused texts. Too small is not an
    // error: 1E-4999 reads as 0.
    static const std::vector<Leitura> casos = {
        {"12,5", 12.5L, "documented"},
        {" -3,25 ", -3.25L, "documented: blanks around"},
        {",", 0.0L, "documented: a lone separator is zero"},
        {"-,", 0.0L, "documented: a sign and a separator are zero"},
        {"1E3", 1000.0L, "documented"},
        {"1e+3", 1000.0L, "documented"},
        {"1E", 1.0L, "documented: an E with no digits is exponent 0"},
        {"+,5", 0.5L, "independent: sign and decimals only"},
        {"0,1", 0.1L, "independent: the extended value nearest to 1/10"},
        {"1E-3", 0.001L, "independent: the extended value nearest to 1/1000"},
        {"1E0500", 1e500L, "independent: the exponent 0500 reads as 500"},
        {"1,1E4932", 1.1e4932L, "independent: just inside the extended range"},
        {"1E-4999", 0.0L, "independent: below the extended range is zero, not an error"},
        {"1," + repete('0', 99998), 1.0L, "independent: 100000 characters"},
        {"0," + repete('9', 99998), 1.0L, "independent: 1 - 10^-99998 rounds to 1"},
    };
    return casos;
}

TEST(ParseReal, AceitaComVirgula)
{
    model::defineSeparadorDecimal(",");
    for (const auto& c : leiturasAceitas()) {
        SCOPED_TRACE(c.fonte);
        // The printed text is cut to 40 characters to keep a failure on the very long rows
        // readable.
        EXPECT_EQ(model::parseReal(c.texto), c.valor) << c.texto.substr(0, 40);
    }
}

std::string mensagemReal(const std::string& texto) { return "'" + texto + "' is not a valid floating point value"; }

// Passes when parseReal throws model::Erro with the exact message. An exception of another type is
// not caught here and fails the test that called.
void esperaRecusaReal(const std::string& texto)
{
    try {
        model::parseReal(texto);
        // Reached when nothing was thrown. The failure is recorded without leaving the function,
        // so the caller's remaining rows still run.
        ADD_FAILURE() << "accepted";
    } catch (const model::Erro& e) {
        // mensagem() gives the whole text; what() would end at the NUL that one row contains, and
        // the comparison would fail.
        EXPECT_EQ(e.mensagem(), mensagemReal(texto));
    }
}

struct Recusa {
    // The length travels with the text, which the rows with an embedded NUL depend on.
    std::string texto;
    const char* fonte;
};

const std::vector<Recusa>& leiturasRecusadas()
{
    // The NUL row needs both its split literal and its explicit length: \02 would be read as one
    // octal escape, and without the 3 the string would end at the NUL. Hexadecimal texts such as
    // $10 and 0x10 are refused here although parseInteger accepts them.
    static const std::vector<Recusa> casos = {
        {"abc", "documented: the message names the whole text"},
        {"12.5", "documented: the other separator ends the number"},
        {"1,2,3", "documented: a second separator"},
        {"5-", "documented: a trailing sign"},
        {"-", "documented: a lone sign"},
        {"", "documented: empty"},
        {"   ", "documented: blanks only"},
        {"E3", "documented: an exponent without a number"},
        {"1E5000", "documented: the last digit of the exponent is left unread"},
        {"1E-5000", "independent: the same with a negative exponent"},
        {"1,2E4932", "independent: beyond the extended range (about 1.19e4932)"},
        {"1" + repete('0', 99999), "independent: 100000 digits, beyond the extended range"},
        {std::string("1\0" "2", 3), "independent: an embedded NUL"},
        {"\xff\xfe", "independent: not UTF-8"},
        {"\xef\xbc\x91\xef\xbc\x92", "independent: fullwidth digits are not decimal digits"},
        {"\xc2\xa0" "1", "independent: a no-break space is not a blank"},
        {"1\t", "documented: a tab"},
        {"1 000", "documented: a thousands separator (here a blank)"},
        {"1.000", "documented: a thousands separator"},
        {"INF", "documented: words"},
        {"NAN", "documented: words"},
        {"0x10", "documented: hexadecimal"},
        {"$10", "documented: hexadecimal"},
        {"--1", "independent: a second sign"},
        {"1E+-3", "independent: a second exponent sign"},
        {"1e3e3", "independent: a second exponent"},
    };
    return casos;
}

TEST(ParseReal, RecusaComAMensagemExata)
{
    model::defineSeparadorDecimal(",");
    for (const auto& c : leiturasRecusadas()) {
        SCOPED_TRACE(c.fonte);
        esperaRecusaReal(c.texto);
    }
}

TEST(ParseReal, SoOSeparadorDoProcessoEAceito)
{
    // The refused text is the one that the comma would make valid, which shows that a new
    // separator replaces the comma and is not accepted beside it.
    struct Caso {
        const char* separador;
        const char* aceito;
        const char* recusado;
        const char* fonte;
    };
    const Caso casos[] = {
        {".", "12.5", "12,5", "documented: with '.' the text 12,5 is refused"},
        {"\xd9\xab", "12\xd9\xab" "5", "12,5", "independent: a two-byte separator"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        Separador s(c.separador);
        EXPECT_EQ(model::parseReal(c.aceito), 12.5L);
        esperaRecusaReal(c.recusado);
    }
}

// What the caller stores: a single, or the overflow fault with the field untouched.
TEST(ParseReal, ArmazenadoEmSingle)
{
    struct Caso {
        const char* texto;
        float esperado;  // NaN: the store must raise the overflow fault
        const char* fonte;
    };
    // NaN serves as the marker because no row expects it as a stored value. It must be tested with
    // isnan, as NaN is not equal even to itself.
    const float estouro = std::numeric_limits<float>::quiet_NaN();
    // The largest single is about 3.40282347e38, and the halfway point to the next power of two
    // about 3.40282357e38. So 3,4028235E38 rounds down to the largest single, while 3,4028236E38
    // lies above halfway and overflows.
    const Caso casos[] = {
        {"1E500", estouro, "documented: accepted, and its store raises the overflow"},
        {"-1E500", estouro, "independent: the same, negative"},
        {"3,4028236E38", estouro, "independent: rounds beyond the largest single"},
        {"3,4028235E38", std::numeric_limits<float>::max(), "documented limit: about 3.4028235e38"},
        {"1E-45", std::numeric_limits<float>::denorm_min(), "documented: below the range, a subnormal"},
        {"1E-50", 0.0f, "documented: further below, zero"},
    };
    model::defineSeparadorDecimal(",");
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        // A value that no row expects, so that a field left alone can be told from one written.
        float campo = 42;
        if (std::isnan(c.esperado)) {
            try {
                // Parsing must succeed and the store must fail. Both report by model::Erro, so the
                // message check below is what tells an overflow from a refused text.
                model::armazena(campo, model::parseReal(c.texto));
                ADD_FAILURE() << "stored " << campo;
            } catch (const model::Erro& e) {
                EXPECT_EQ(e.mensagem(), model::kEstouro);
            }
            // Checked after the catch, once the exception has passed: the store must not have
            // written before it failed.
            EXPECT_EQ(campo, 42) << "the field keeps its previous value";
        } else {
            model::armazena(campo, model::parseReal(c.texto));
            EXPECT_EQ(campo, c.esperado);
        }
    }
}

// ---------------------------------------------------------------- parseInteger

TEST(ParseInteger, Aceita)
{
    struct Caso {
        const char* texto;
        std::int32_t valor;
        const char* fonte;
    };
    // Hexadecimal digits fill a 32-bit pattern that is then read as signed: $32 is 3 * 16 + 2 =
    // 50, $80000000 the lowest integer and $FFFFFFFF -1. Leading zeros do not count, so the nine
    // digits of $000000001 are accepted, while $100000000 needs a 33rd bit and is refused.
    const Caso casos[] = {
        {"50", 50, "documented"},
        {" +7", 7, "documented: a leading blank and a plus sign"},
        {"$32", 50, "documented"},
        {"0x32", 50, "documented"},
        {"0X32", 50, "documented prefix"},
        {"x32", 50, "documented prefix"},
        {"X32", 50, "documented prefix"},
        {"-2147483648", std::numeric_limits<std::int32_t>::min(), "documented"},
        {"2147483647", std::numeric_limits<std::int32_t>::max(), "documented range"},
        {"$FFFFFFFF", -1, "documented: the same 32-bit pattern"},
        {"$80000000", std::numeric_limits<std::int32_t>::min(), "documented: 80000000 and up are negative"},
        {"$fFfF", 65535, "documented: both letter cases"},
        {"$000000001", 1, "independent: leading zeros are not significant digits"},
        {"  $7F", 127, "independent: blanks before a prefix"},
        {"-0", 0, "independent"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        EXPECT_EQ(model::parseInteger(c.texto), c.valor) << c.texto;
    }
}

TEST(ParseInteger, RecusaComAMensagemExata)
{
    // Blanks are allowed before the number but not after it, unlike in parseReal. A sign goes with
    // decimal digits alone: $10 is valid and -$10 is not.
    const std::vector<Recusa> casos = {
        {"2147483648", "documented: out of range"},
        {"-2147483649", "independent: out of range below"},
        {"50 ", "documented: a trailing blank"},
        {"12,5", "documented: a decimal separator"},
        {"", "documented: empty"},
        {"   ", "independent: blanks only"},
        {"-", "independent: a sign without digits"},
        {"+", "independent: a sign without digits"},
        {"$", "independent: a prefix without digits"},
        {"0x", "independent: a prefix without digits"},
        {"$100000000", "documented: a digit after 0FFFFFFF"},
        {"-$10", "documented: no sign before a prefix"},
        {"+0x10", "documented: no sign before a prefix"},
        {"- 5", "independent: a blank after the sign"},
        {"1e3", "independent: no exponent"},
        {std::string("50\0", 3), "independent: an embedded NUL"},
        {"\xff", "independent: not UTF-8"},
        {"\xd9\xa1\xd9\xa2", "independent: Arabic-Indic digits"},
        {repete('9', 100000), "independent: 100000 digits"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        try {
            model::parseInteger(c.texto);
            ADD_FAILURE() << "accepted";
        } catch (const model::Erro& e) {
            // The wording differs from that of parseReal, so the helper for refused reals cannot
            // be used here.
            EXPECT_EQ(e.mensagem(), "'" + c.texto + "' is not a valid integer value");
        }
    }
}

TEST(SeparadorDecimal, PrimeiroCaractereOuPonto)
{
    struct Caso {
        std::string configurado;
        const char* separador;
        const char* fonte;
    };
    // The separator is one whole character, not one byte: D9 AB is kept as two bytes, whereas D9
    // alone is incomplete and falls back to the full stop.
    const Caso casos[] = {
        {",", ",", "documented: the locale's separator"},
        {".", ".", "documented"},
        {", ", ",", "documented: its first character"},
        {"\xd9\xab", "\xd9\xab", "independent: one character of two bytes"},
        {"", ".", "documented: no character gives '.'"},
        {"\xff", ".", "independent: not UTF-8 gives '.'"},
        {"\xd9", ".", "independent: a cut multi-byte character gives '.'"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.fonte);
        model::defineSeparadorDecimal(c.configurado);
        EXPECT_EQ(model::separadorDecimal(), c.separador);
    }
    // Puts the comma back once for the whole loop. A failed EXPECT does not leave the test, so
    // this line is still reached.
    model::defineSeparadorDecimal(",");
}

TEST(SeparadorDecimal, ComoOCaractereQueUmaTeclaEntrega)
{
    // Code points from the Unicode tables, one per UTF-8 length.
    struct Caso {
        const char* configurado;
        // 32 bits wide, so that U+1D7CE fits in one unit; 16-bit units would need two.
        char32_t caractere;
    };
    // The stored bytes are decoded to a code point. For D9 AB the low five bits of the first byte,
    // 0x19, and the low six of the second, 0x2B, give 0x19 * 64 + 0x2B = 0x66B.
    const Caso casos[] = {
        {",", U','},
        {".", U'.'},
        {"\xd9\xab", U'\u066B'},              // ARABIC DECIMAL SEPARATOR, two bytes
        {"\xe2\x80\xa4", U'\u2024'},          // ONE DOT LEADER, three bytes
        {"\xf0\x9d\x9f\x8e", U'\U0001D7CE'},  // MATHEMATICAL BOLD DIGIT ZERO, four bytes
        {"", U'.'},                        // no character: the full stop
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.configurado);
        model::defineSeparadorDecimal(c.configurado);
        EXPECT_EQ(model::caractereSeparadorDecimal(), c.caractere);
    }
    model::defineSeparadorDecimal(",");
}

}  // namespace

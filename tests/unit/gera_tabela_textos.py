#!/usr/bin/env python3
"""Writes the table of number texts that test_textos_tabela.cpp checks
parseReal against, with the exact bits each text must give.

Run once and commit its output; the table changes only when this script does:

    python3 tests/unit/gera_tabela_textos.py > tests/unit/tabela_textos.inc

The texts use the decimal comma and keep their written exponents below 500.
Each text's value is read exactly by Python's decimal module (the comma taken
as the point) and rounded here, in integer arithmetic, to the x87 extended
format: 64-bit significand with an explicit integer bit, 15-bit exponent
biased by 16383, subnormals down to 2^-16445, to nearest with ties to even.
A value that rounds beyond the largest extended is refused. Nothing here uses
a C library conversion or the program's own code.
"""

import random
import sys
from decimal import Decimal
from fractions import Fraction

sys.set_int_max_str_digits(0)

VIES = 16383
MENOR_EXPOENTE_NORMAL = -16382
PESO_ULTIMO_BIT_SUBNORMAL = -16445
CAMPO_INFINITO = 0x7FFF


class Texto:
    """prefixo + zeros x "0" + sufixo, so that long runs of zeros stay short here."""

    def __init__(self, prefixo, sufixo="", zeros=0):
        self.prefixo, self.zeros, self.sufixo = prefixo, zeros, sufixo

    def inteiro(self):
        return self.prefixo + "0" * self.zeros + self.sufixo


def valor_exato(texto):
    """The sign and the exact magnitude of a text of the grammar."""
    t = texto.strip(" ")
    negativo = t.startswith("-")
    if not any(c.isdigit() for c in t.split("E")[0].split("e")[0]):
        return negativo, Fraction(0)  # a lone comma, signed or not
    return negativo, abs(Fraction(Decimal(t.replace(",", "."))))


def arredonda_meio_par(x):
    """The integer nearest to the non-negative fraction x, ties to even."""
    q, r = divmod(x.numerator, x.denominator)
    if 2 * r > x.denominator or (2 * r == x.denominator and q % 2 == 1):
        q += 1
    return q


def bits_extended(valor):
    """(exponent field, significand) of the non-negative fraction valor, or
    None when it rounds beyond the largest extended."""
    if valor == 0:
        return (0, 0)
    e = valor.numerator.bit_length() - valor.denominator.bit_length()  # 2^e <= valor < 2^(e + 1), after:
    # Far out of range either way, decided before any division of numbers
    # with millions of digits.
    if e > CAMPO_INFINITO - VIES + 1:
        return None
    if e < PESO_ULTIMO_BIT_SUBNORMAL - 2:
        return (0, 0)
    if Fraction(2) ** e > valor:
        e -= 1
    elif Fraction(2) ** (e + 1) <= valor:
        e += 1
    if e < MENOR_EXPOENTE_NORMAL:
        m = arredonda_meio_par(valor / Fraction(2) ** PESO_ULTIMO_BIT_SUBNORMAL)
        return (1 if m == 2**63 else 0, m)  # rounding up from the largest subnormal reaches the smallest normal
    m = arredonda_meio_par(valor / Fraction(2) ** (e - 63))
    if m == 2**64:
        m, e = 2**63, e + 1
    if e + VIES >= CAMPO_INFINITO:
        return None
    return (e + VIES, m)


def decimal_exato(x):
    """A dyadic fraction x > 0 as (digits, p) with x = int(digits) x 10^p."""
    p = 0
    while x.denominator != 1:
        x *= 10
        p -= 1
    return str(x.numerator), p


def com_virgula(digitos, p):
    """int(digitos) x 10^p as d,ddd...E<n> when n fits below 500, else as
    0,<zeros>ddd...E-499 (small values) or ddd<zeros> (large ones)."""
    n = p + len(digitos) - 1
    if -499 <= n <= 499:
        return Texto(digitos[0] + "," + digitos[1:] + "E" + str(n))
    if n < 0:
        return Texto("0,", digitos + "E-499", -499 - p - len(digitos))
    return Texto(digitos, "", p)


def digitos(rng, n, sem_zero_inicial=False):
    s = "".join(rng.choice("0123456789") for _ in range(n))
    if sem_zero_inicial and s:
        s = rng.choice("123456789") + s[1:]
    return s


def aleatorio(rng):
    """A random text of the grammar, mostly of ordinary size."""
    inteiro = digitos(rng, rng.choice([0, 1, 1, 2, 3, 5, 8, 12, 17, 20, 25]))
    decimais = digitos(rng, rng.choice([0, 1, 2, 3, 5, 9, 15, 19, 20, 21, 30]))
    virgula = bool(decimais) or not inteiro or rng.random() < 0.2
    t = " " * rng.choice([0, 0, 1, 2]) + rng.choice(["", "", "+", "-"]) + inteiro
    if virgula:
        t += "," + decimais
    if rng.random() < 0.6:
        e = rng.randint(-499, 499)
        t += rng.choice("Ee") + ("-" if e < 0 else rng.choice(["", "+"])) + "0" * rng.choice([0, 0, 0, 1, 2]) + str(abs(e))
    return Texto(t + " " * rng.choice([0, 0, 1]))


def main():
    rng = random.Random(20260108)
    textos = []

    # Ordinary random texts.
    textos += [aleatorio(rng) for _ in range(4000)]

    # The exact decimal of a midpoint between two neighbouring extended
    # numbers (ties to even), and that text one unit of its last digit below
    # and above.
    for _ in range(400):
        q = rng.randint(-120, 40)
        meio = Fraction(2 * rng.randint(2**63, 2**64 - 1) + 1) * Fraction(2) ** (q - 1)
        d, p = decimal_exato(meio)
        for ajuste in (0, -1, 1):
            textos.append(com_virgula(str(int(d) + ajuste), p))

    # Digit strings longer than any rounding decision needs.
    for _ in range(60):
        textos.append(Texto(digitos(rng, rng.randint(1, 5), True) + "," + digitos(rng, rng.randint(200, 3000))
                            + "E" + str(rng.randint(-499, 499))))

    # More significant digits than any midpoint has (11,515 at most): a
    # midpoint whose tie is broken only by a digit far past that, one way or
    # the other, and plain long random strings.
    for _ in range(4):
        q = rng.randint(-80, 20)
        meio = Fraction(2 * rng.randint(2**63, 2**64 - 1) + 1) * Fraction(2) ** (q - 1)
        d, p = decimal_exato(meio)
        n = p + len(d) - 1
        textos.append(Texto(d[0] + "," + d[1:], "1E" + str(n), 20000))         # just above: away from the tie
        abaixo = str(int(d) - 1)
        textos.append(Texto(abaixo[0] + "," + abaixo[1:] + "9" * 12000 + "E" + str(n)))  # just below
        textos.append(Texto(d[0] + "," + d[1:], "E" + str(n), 20000))          # the tie itself, zeros after
    for _ in range(4):
        textos.append(Texto(digitos(rng, rng.randint(12000, 16000), True) + "E-" + str(rng.randint(0, 499))))

    # Long runs of zeros: the digits' own power of ten lies far beyond
    # +-19999 while the value may be ordinary.
    textos += [
        Texto("1,", "", 99998),                # exactly 1
        Texto("3,14159", "E2", 99998),         # 314,159
        Texto("-2,5", " ", 99998),             # -2,5
        Texto("", ",5", 30000),                # 0,5 after 30,000 leading zeros
        Texto(" +", "7,25", 20000),            # 7,25 after 20,000 leading zeros
        Texto("1", ",E-499", 99998),           # 1E99499: refused
        Texto("0,", "1E499", 99998),           # 1E-99500: zero
        Texto("1", "", 4932),                  # 1E4932: in range
        Texto("1", "", 4933),                  # 1E4933: refused
        Texto("11897", ",E-4", 4932),          # 1,1897E4932: in range
        Texto("11898", ",E-4", 4932),          # 1,1898E4932: refused
    ]

    # Near the bottom of the range, about 1e-4950 to 1e-4900.
    for _ in range(120):
        textos.append(Texto(rng.choice(["", "-"]) + "0,", digitos(rng, rng.randint(1, 25), True) + "E-499",
                            rng.randint(4400, 4460)))

    # Both ends of the range, every digit written.
    maximo = Fraction(2**64 - 1) * Fraction(2) ** 16320
    metade_acima = Fraction(2**65 - 1) * Fraction(2) ** 16319
    menor = Fraction(1, 2**16445)
    for valor in (maximo,                          # the largest extended
                  metade_acima,                    # halfway to the next power of two: refused
                  metade_acima - 1,                # just below that: the largest
                  menor,                           # the smallest subnormal
                  menor / 2,                       # half of it: ties to even, zero
                  menor * 3 / 2,                   # ties to even: twice the smallest
                  Fraction(2**63 - 1) * menor,     # the largest subnormal
                  Fraction(2**64 - 1) * menor / 2):  # halfway from it to the smallest normal
        textos.append(com_virgula(*decimal_exato(valor)))
    d, p = decimal_exato(menor / 2)
    textos.append(com_virgula(d + "1", p - 1))  # just above half the smallest subnormal

    # Pasted pages: a midpoint whose tie is broken, or not, by a digit a
    # hundred thousand places on; a value close to a midpoint that only its
    # first few dozen digits and the fact that a later one is not zero
    # decide; and a million digits whose count alone puts them out of range.
    for _ in range(6):
        q = rng.randint(-80, 40)
        meio = Fraction(2 * rng.randint(2**63, 2**64 - 1) + 1) * Fraction(2) ** (q - 1)
        d, p = decimal_exato(meio)
        n = p + len(d) - 1
        textos.append(Texto(d[0] + "," + d[1:], "1E" + str(n), 100000))  # just above the tie
        textos.append(Texto(d[0] + "," + d[1:], "E" + str(n), 100000))  # the tie, zeros after
        textos.append(Texto(d[0] + "," + d[1:45], "7E" + str(n), 100000))  # its first 44 digits, a far 7
    for _ in range(6):
        textos.append(Texto(digitos(rng, 40, True) + ",", digitos(rng, 3, True), 100000))
        textos.append(Texto("0," + digitos(rng, 41, True), digitos(rng, 2, True) + "E" + str(rng.randint(-499, 499)),
                            100000))
    textos += [
        Texto("1", "", 1000000),               # 1E1000000: refused
        Texto("9", ",5E-499", 1000000),        # still far beyond the range: refused
        Texto("0,", "1", 1000000),             # 1E-1000001: zero
        Texto("-0,", "5E499", 1000000),        # -5E-999501: zero
        Texto("", "7,25", 1000000),            # 7,25 after a million zeros
    ]

    escreve(textos)


def literal(s):
    return '"' + s.replace("\\", "\\\\").replace('"', '\\"') + '"'


def escreve(textos):
    print("// Generated by gera_tabela_textos.py; do not edit. Each row: the text as")
    print("// prefix, a number of zeros and suffix; whether parseReal accepts it; the")
    print("// 16 bits of sign and exponent field and the 64-bit significand it gives.")
    for t in textos:
        negativo, valor = valor_exato(t.inteiro())
        bits = bits_extended(valor)
        if bits is None:
            aceito, topo, mantissa = "false", 0, 0
        else:
            aceito, topo, mantissa = "true", bits[0] | (0x8000 if negativo else 0), bits[1]
        print("{%s, %d, %s, %s, 0x%04X, 0x%016XULL}," % (literal(t.prefixo), t.zeros, literal(t.sufixo), aceito,
                                                       topo, mantissa))


if __name__ == "__main__":
    main()

// The error box's message for an error of ours, as the application gives it
// to the platform: the whole message, also past a NUL that what() stops at.

#include <gtest/gtest.h>

#include <exception>
#include <stdexcept>
#include <string>

#include "model/erro.h"

namespace {

TEST(Erro, AMensagemInteiraDeUmErroNosso)
{
    using namespace std::string_literals;
    const std::string comNul = "'1\0002' is not a valid floating point value"s;
    ASSERT_EQ(comNul.size(), 41u);
    EXPECT_EQ(model::mensagemDoErro(std::make_exception_ptr(model::Erro(comNul))), comNul);
    EXPECT_EQ(model::mensagemDoErro(std::make_exception_ptr(model::Erro(model::kEstouro))),
              std::string(model::kEstouro));
}

TEST(Erro, NadaParaOutroErro)
{
    EXPECT_EQ(model::mensagemDoErro(std::make_exception_ptr(std::runtime_error("other"))), std::nullopt);
    EXPECT_EQ(model::mensagemDoErro(std::make_exception_ptr(42)), std::nullopt);
    EXPECT_EQ(model::mensagemDoErro(nullptr), std::nullopt);
}

}  // namespace

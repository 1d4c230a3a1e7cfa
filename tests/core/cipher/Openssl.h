#pragma once

#include "core/cipher/Bytes.h"
#include "core/util/Strings.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace test {

inline core::Data bytesOf(std::string_view text)
{
    return {text.begin(), text.end()};
}

/// What the `openssl` command makes of the input.
inline core::Data openssl(const std::string& arguments, core::Bytes input)
{
    std::string escaped;
    for (const std::uint8_t byte : input)
        escaped += {'\\', char('0' + byte / 64), char('0' + byte / 8 % 8), char('0' + byte % 8)};
    FILE* pipe = popen(("printf '" + escaped + "' | openssl " + arguments).c_str(), "r");
    core::Data output;
    for (int byte = 0; (byte = std::fgetc(pipe)) != EOF;)
        output.push_back(byte);
    EXPECT_EQ(pclose(pipe), 0) << "openssl " << arguments;
    return output;
}

/// The arguments for AES under a key word, worked out by `openssl` alone. Padding is the caller's.
inline std::string aesArguments(core::Bytes keyWord)
{
    const core::Data key = openssl("dgst -sha256 -binary", keyWord.first(10));
    const core::Data vector = openssl("dgst -sha256 -binary", keyWord.last(10));
    return "enc -aes-256-cbc -nopad -K " + core::VQCStringEncode(key) + " -iv "
           + core::VQCStringEncode(vector).substr(0, 32);
}

} // namespace test

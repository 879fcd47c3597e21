/*
 * Builds mailto links, with a byte-wise escape that keeps an "&" or a line break in the texts from
 * breaking the query.
 */
#include "ui/settings/Email.h"

#include <fmt/format.h>

std::string Email::GetEmailString(std::string_view to, std::string_view subject, std::string_view body) {
    return fmt::format("mailto:{}?subject={}&body={}", to, EscapeURL(subject), EscapeURL(body));
}

std::string Email::EscapeURL(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_.~";
    std::string escaped;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast keeps bytes above 127 positive where char is signed: "é" gives "%C3%A9",
            // and a line break "%0A".
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

/*
 * Inserts the separators in one pass, by how many characters still follow.
 */
#include "core/math/big_int_helper.h"

namespace Dorvi {

std::string BigIntHelper::Convert2CurrencyFormat(std::string_view msg, int offset) {
    std::string text;
    auto following = std::ssize(msg);
    for (const char character : msg) {
        text += character;
        --following;
        // In "7654321" six characters follow the 7 and three the 4, so both get a ",".
        if (offset != 0 && following >= 2 && following % offset == 0 && character != '-') text += ',';
    }
    return text;
}

}  // namespace Dorvi

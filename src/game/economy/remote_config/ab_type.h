#pragma once

namespace Tallowin::Game {

/// The player's group in the cash reward test. `abkeyE` is paid only for ads, and `abkeyF` cashes out to the wallet.
enum class ABType { abkey1, abkey2, abkeyE, abkeyF };

/// The player's group in the withdrawal test.
enum class WithDrawABType { abkeyad, abkeyball };

}  // namespace Tallowin::Game

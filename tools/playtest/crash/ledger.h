#pragma once

/// The books of the crash sweep's shopper. They need no record of what was done: everything bought
/// or claimed leaves a mark in the save, and the balances must be exactly what the marks add up to.
///
/// So that each mark has one price, the shopper buys souls of even rows for coins and of odd rows
/// for gems, opens only the first chest, buys its keys one at a time and spins only for free.
namespace Ledger {

/// Writes the shopper's first save, before the menu is loaded.
void Endow();

/// Throws `Failure` unless the loaded save balances.
void Audit();

}  // namespace Ledger

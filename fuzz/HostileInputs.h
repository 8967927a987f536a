// Damaged copies of a well-formed input, made the way real files go wrong or attackers shape them:
// cut short, NUL bytes and invalid UTF-8 inside, huge counts, deep nesting, enormous, NaN and
// infinite numbers (as text and as binary doubles).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace HostileInputs {

// Calls `use` with a short description and the bytes of each damaged copy of `seed`; with
// `hugeLine` one copy holds a line of tens of megabytes (slow to read: one seed of a replay is
// enough).
void ForEach(QByteArray const& seed, bool hugeLine, std::function<void(QString const&, QByteArray const&)> const& use);
// Fewer damaged copies, for a seed too large to damage in every way (a generated project of
// megabytes): cut short at line starts through its length, NUL bytes and invalid UTF-8 at a few
// places, its last lines dropped, and with `hugeLine` one line of tens of megabytes.
void ForEachInLarge(QByteArray const& seed, bool hugeLine,
                    std::function<void(QString const&, QByteArray const&)> const& use);

} // namespace HostileInputs

// Damaged copies of a well-formed input, made the way real files go wrong or attackers shape them:
// cut short, NUL bytes and invalid UTF-8 inside, huge counts, deep nesting, enormous, NaN and
// infinite numbers (as text and as binary doubles).
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>

namespace HostileInputs {

// Calls `use` with a short description and the bytes of each damaged copy of `seed`.
void ForEach(QByteArray const& seed, std::function<void(QString const&, QByteArray const&)> const& use);

} // namespace HostileInputs

#pragma once

namespace Corvane::Attachments {

/// A gun on the upper deck stands on its carriage; one on the lower only shows its barrel.
enum class DeckType { Upper, Lower };

} // namespace Corvane::Attachments

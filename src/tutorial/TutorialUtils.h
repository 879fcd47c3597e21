#pragma once

namespace TutorialUtils {

/// Lets a few coins fly from the first engineer to the counter, to show a new player where money comes from.
/// Steps subscribe it to the coin wallet's silent earnings.
void ShowMoneyEarnedFeedback();

} // namespace TutorialUtils

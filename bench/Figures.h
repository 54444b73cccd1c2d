#pragma once

#include <string>
#include <vector>

namespace Tovrik::Bench {

/// The middle of the figures; the mean of the two middle ones for an even count.
double Median(std::vector<double> figures);
/// The spread of repeated figures, as the largest and smallest against their median, in percent.
std::string Spread(const std::vector<double>& figures);
/// The highest value in the list.
double Largest(const std::vector<double>& figures);

/// This process's resident memory now, and at its peak, in kilobytes.
long ResidentKilobytes();
long PeakResidentKilobytes();
/// Processor time that this process has used, on all its threads, in seconds.
double ProcessorSeconds();
/// A monotonic clock in seconds.
double Now();

} // namespace Tovrik::Bench

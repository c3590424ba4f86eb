#pragma once
// Log-normal samples: every design is the Normal design of the same kind on the ln scale, with
// medians as the exponentials of ln-means and ratios of medians as differences of ln-means. The
// shape is the standard deviation on the ln scale, known (z procedures) or estimated (t
// procedures). Estimates state their precision relative to the median, whose interval is the
// exponential of the ln-mean's interval.
struct Family;

// The routing record of the Log Normal distribution: ProcText, then the test or the estimation
// family.
extern const Family LogNormalFamily;

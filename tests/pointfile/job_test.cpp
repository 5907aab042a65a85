// A conversion job turned into its run: the conversion and the stream's
// options (job_shell_test.cpp: its command line).
#include <gtest/gtest.h>

#include "pointfile/job.h"

using namespace PointFile;

// The run of a job: the conversion and the stream's options it sets.
TEST(Job, RunOfAClassicJob) {
  Job job;
  job.kind = JobKind::GK2WGS84;
  job.full = true;
  job.columns = *ParseColumns("2,3,4");
  job.encoding = TextEncoding::Utf8;
  const Geodesy::ShiftParameters profile{1, 2, 3, 4, 5, 6, 7};
  Conversion c = ClassicConversion(job, profile);
  EXPECT_EQ(c.kind, &Geodesy::GK2WGS84Kind);
  EXPECT_TRUE(c.full);
  EXPECT_EQ(c.params.rotz, 7);  // the profile where the job gives no parameters
  job.params = Geodesy::ShiftParameters{9, 9, 9, 9, 9, 9, 9};
  EXPECT_EQ(ClassicConversion(job, profile).params.dx, 9);
  const StreamOptions options = StreamOptionsOf(job);
  EXPECT_TRUE(options.columns.given);
  EXPECT_EQ(options.encoding, TextEncoding::Utf8);
  EXPECT_FALSE(options.separator.has_value());

  Job wgs;
  wgs.kind = JobKind::WGS2GK;
  EXPECT_EQ(ClassicConversion(wgs, profile).strip, 4);
  wgs.strip = 3;
  EXPECT_EQ(ClassicConversion(wgs, profile).strip, 3);
}

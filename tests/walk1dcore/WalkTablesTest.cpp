/*
 * Compares the tab-separated tables of the walk windows with their full expected text. A table
 * starts with its labelled counts and column heading, taken from the arguments, and then has one
 * line for each list entry. The builders return an optional string, empty when the text would pass
 * the given limit, and the heading and line functions must together give the same text as the
 * whole squares table.
 */
#include "walk1dcore/WalkTables.h"

#include <gtest/gtest.h>

#include "core/ChunkedVector.h"

namespace vyk::walk1dcore {
namespace {

TEST(WalkTablesTest, EndPointSquaresAsWindow11CopiesThem) {
    const core::CompactIntegers endPoints = {2, -4, 0};
    EXPECT_EQ(EndPointSquaresTable({"Irrflüge:", "Schritte:", "R", "R²"}, 3, 10, endPoints),
              "Irrflüge:\t3\nSchritte:\t10\nR\tR²\n2\t4\n-4\t16\n0\t0\n");
}

TEST(WalkTablesTest, SquaresBeyond32BitsAreExact) {
    // The square of −46341 no longer fits 32 bits, so the column must be worked out in 64.
    const core::CompactIntegers endPoints = {-46341};
    EXPECT_EQ(EndPointSquaresTable({"W", "S", "R", "R2"}, 1, 50000, endPoints),
              "W\t1\nS\t50000\nR\tR2\n-46341\t2147488281\n");
}

TEST(WalkTablesTest, EmptyTablesKeepTheirHeadings) {
    EXPECT_EQ(EndPointSquaresTable({"Irrflüge:", "Schritte:", "R", "R²"}, 0, 0, {}),
              "Irrflüge:\t0\nSchritte:\t0\nR\tR²\n");
    EXPECT_EQ(MeansTable({"Schritte:", "Irrflüge/Mittelwert:", "Mittelwerte", "<R>"}, 0, 0, 0, {}, "."),
              "Schritte:\t0\nIrrflüge/Mittelwert:\t0\nMittelwerte\t0\n<R>\n");
    EXPECT_EQ(EndPointsTable({"Irrflüge:", "lamda:", "Schritte:", "R"}, 0, 0, 0, {}),
              "Irrflüge:\t0\nlamda:\t0\nSchritte:\t0\nR\n");
}

TEST(WalkTablesTest, MeansAsWindow12CopiesThem) {
    const core::ChunkedVector<double> means = {-2.4, 0.6, 3.0};
    // The numbers go in as steps, walks per mean and count of means; the comma changes only the
    // decimals of the means, not the counts.
    EXPECT_EQ(MeansTable({"Schritte:", "Irrflüge/Mittelwert:", "Mittelwerte", "<R>"}, 100, 10, 3, means, ","),
              "Schritte:\t100\nIrrflüge/Mittelwert:\t10\nMittelwerte\t3\n<R>\n-2,4000\n0,6000\n3,0000\n");
}

TEST(WalkTablesTest, EndPointsAsWindow13CopiesThem) {
    const core::CompactIntegers endPoints = {4, -7};
    // Here the order is walks, width, steps, the order in which the heading lines print them.
    EXPECT_EQ(EndPointsTable({"Irrflüge:", "lamda(max):", "Schritte:", "R"}, 2, 3, 5, endPoints),
              "Irrflüge:\t2\nlamda(max):\t3\nSchritte:\t5\nR\n4\n-7\n");
}

// A table longer than its limit is not built; one of exactly the limit is.
TEST(WalkTablesTest, TablesBeyondTheirLimitAreRefused) {
    const core::CompactIntegers endPoints = {2, -4, 0};
    const std::string whole = "W\t3\nS\t10\nR\tR2\n2\t4\n-4\t16\n0\t0\n";
    // The whole text has 28 bytes: 14 of heading and 4 + 6 + 4 of lines. A limit of 28 passes and
    // 27 does not.
    EXPECT_EQ(EndPointSquaresTable({"W", "S", "R", "R2"}, 3, 10, endPoints, whole.size()), whole);
    EXPECT_EQ(EndPointSquaresTable({"W", "S", "R", "R2"}, 3, 10, endPoints, whole.size() - 1), std::nullopt);
    const core::ChunkedVector<double> means = {1.0, 2.0};
    // The heading takes 14 bytes and each mean 7, so the text comes to 28 against a limit of 20.
    EXPECT_EQ(MeansTable({"S", "W", "M", "R"}, 1, 1, 2, means, ".", 20), std::nullopt);
    EXPECT_EQ(EndPointsTable({"W", "L", "S", "R"}, 3, 1, 1, endPoints, 16), std::nullopt);
    // A list whose shortest lines already pass the limit is refused without building anything.
    core::CompactIntegers zeros(0, 0);
    for (int i = 0; i < 1000; ++i)
        zeros.push_back(0);
    // Each zero gives a line of 4 bytes, so 1000 of them need 4000 even before the heading, one
    // more than the limit.
    EXPECT_EQ(EndPointSquaresTable({"W", "S", "R", "R2"}, 1000, 0, zeros, 3999), std::nullopt);
}

// The table in parts, as the batch writes it while its walks end, is the table of the copy.
TEST(WalkTablesTest, EndPointSquaresInPartsAreTheWholeTable) {
    core::CompactIntegers endPoints(-100000, 100000, 2);
    // The remainder runs from 0 to 100000, so the values are even and stay within ±100000, the
    // bounds given to the list. 7919 shares no factor with 100001, so the 2000 values are
    // scattered without repeats: 100000, 84162, 68324 and so on.
    for (int64_t i = 0; i < 2000; ++i)
        endPoints.push_back(100000 - 2 * (i * 7919 % 100001));
    std::string joined = EndPointSquaresHeading({"W", "S", "R", "R2"}, 2000, 100000);
    for (size_t i = 0; i < endPoints.size(); ++i)
        AppendEndPointSquaresLine(joined, endPoints[i]);
    EXPECT_EQ(joined, EndPointSquaresTable({"W", "S", "R", "R2"}, 2000, 100000, endPoints));
}

}  // namespace
}  // namespace vyk::walk1dcore

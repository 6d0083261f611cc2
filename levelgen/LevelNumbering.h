#pragma once
// Which level record the level counter selects, and where that record lives.
// The counter L counts levels played since install (1, 2, 3 ...) and never wraps;
// the N records are numbered 1..N and repeat from the first after the last.
#include <string>

namespace KZ::Hypercasual::LevelGenerator {

// The record of the current level: L while L - 1 < N, else ((L - 1) mod N) + 1.
int CurrentRecordNumber(int counter, int recordCount);
// The record of the next level: L + 1 while L < N, else (L mod N) + 1.
int NextRecordNumber(int counter, int recordCount);
// The stage number shown and reported: L mod N, or N when that is 0.
int StageNumber(int counter, int recordCount);
// "Assets/_Data/Levels/Level 0<n>.asset": a literal 0 before the number, no padding,
// so record 10 lives at "Level 010.asset".
std::string LevelRecordAddress(int recordNumber);

}  // namespace KZ::Hypercasual::LevelGenerator

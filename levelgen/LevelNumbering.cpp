#include "levelgen/LevelNumbering.h"

#include "framework/Data/DataConstants.h"

namespace KZ::Hypercasual::LevelGenerator {

// A record count below one is a broken scene; the level manager reports it. The
// numbering then leaves the counter as it is instead of dividing by zero.
int CurrentRecordNumber(int counter, int recordCount) {
    if (recordCount < 1 || counter - 1 < recordCount) return counter;
    return ((counter - 1) % recordCount) + 1;
}

int NextRecordNumber(int counter, int recordCount) {
    if (recordCount < 1) return counter + 1;
    if (counter < recordCount) return counter + 1;
    return (counter % recordCount) + 1;
}

int StageNumber(int counter, int recordCount) {
    if (recordCount < 1) return counter;
    const int m = counter % recordCount;
    return m == 0 ? recordCount : m;
}

std::string LevelRecordAddress(int recordNumber) {
    return std::string(Data::DataConstants::FOLDER) + "Level 0" + std::to_string(recordNumber) + ".asset";
}

}  // namespace KZ::Hypercasual::LevelGenerator

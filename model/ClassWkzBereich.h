#pragma once
// One tool range of the milling order: a run of consecutive paths of the
// project with the same tool and the same group.
#include <QString>
#include <cstdint>
#include <memory>

namespace ModClass {

class ClassPrj;
class ClassWkz;

class ClassWkzBereich {
public:
    int32_t WkzNr = 0;    // tool shared by the range's paths
    int32_t GrpNr = 0;    // group shared by the range's paths
    int32_t Von = 0;      // PfadNr of the first path
    int32_t Bis = 0;      // PfadNr of the last path
    bool IstText = false; // opened by the placeholder path of a text group
    int32_t CwbNr = 0;    // index in the range list when it was made

    // The first line of the range's list rows: "TEXT" for a text range, else
    // its group's name (empty when the group is missing).
    QString ZeileOben(const ClassPrj* prj) const;
    // The range's tool in the tool table, nullptr when missing.
    std::shared_ptr<ClassWkz> Werkzeug() const;
};

}

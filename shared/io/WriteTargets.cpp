/*
 * Hands a table of targets to one StagedWrite in table order, turning the name and mustExist of
 * each into its Naming and Presence.
 */
#include "shared/io/WriteTargets.h"

#include "shared/io/StagedWrite.h"

namespace orvex::io {

WriteResult WriteTargets(const std::vector<Target>& targets) {
    StagedWrite write;
    for (const Target& t : targets) {
        write.Add(t.path, t.bytes, t.name == Target::Name::Exact ? Naming::Exact : Naming::AsFound,
                  t.mustExist ? Presence::MustExist : Presence::MayCreate);
    }
    return write.WriteAll();
}

} // namespace orvex::io

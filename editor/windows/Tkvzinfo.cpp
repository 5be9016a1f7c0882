#include "windows/Tkvzinfo.h"

namespace Marlinde {

Tkvzinfo* kvzinfo = nullptr;

Tkvzinfo::Tkvzinfo() : TForm("KVZ file info", 325, 286, Kind::ToolWindow)
{
    setObjectName("kvzinfo");
}

} // namespace Marlinde

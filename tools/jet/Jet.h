#pragma once
// The Jet 4 writer: tables in memory, their JSON description, synthetic boards, and the writer.
#include "jet/Description.h"
#include "jet/HostileBoards.h"
#include "jet/JetTable.h"
#include "jet/JetWriter.h"
#include "jet/SyntheticBoard.h"

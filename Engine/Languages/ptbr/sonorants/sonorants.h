// The Portuguese glides' and the tap's acoustic targets: the oral glides
// w and y and the nasal glides W and Y (glides.cpp), and the tap r with
// its own voicing, aspiration and noise pieces (taps.cpp). Their numbers
// are the tables of sonorants.data.
#pragma once

#include "Engine/Runtime/program/rvm_form.h"

namespace ptbr::sonorants {

// glides.cpp
RVM_SHARED_DECL(por_ph_w);
RVM_SHARED_DECL(por_ph_y);
RVM_SHARED_DECL(por_ph_W);
RVM_SHARED_DECL(por_ph_Y);
// taps.cpp
RVM_SHARED_DECL(por_ph_r);

}  // namespace ptbr::sonorants

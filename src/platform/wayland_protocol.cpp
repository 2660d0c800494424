/*
 * Holds the message and interface tables libwayland reads to send these protocols' requests and
 * decode their events. Each message's signature gives, by letter, the kind of each argument: n a
 * new object, o an object, u and i integers, f fixed-point, s a string. A leading digit is the
 * version that brought the message, and "?" marks an argument that may be null. Each interface
 * lists its messages in opcode order, so a table's index must match the opcode enums in the
 * header. LinkProtocols must run before any table is handed to libwayland.
 */
#include "platform/wayland_protocol.h"

#include "platform/wayland_library.h"

namespace orvalen::wayland {
namespace {

// The interfaces each message's arguments name, in the order of the
// arguments; the core protocol's are filled in by LinkProtocols.
const wl_interface* getLayerSurfaceTypes[] = {&LayerSurface, nullptr, nullptr, nullptr, nullptr};
// No interface is named for get_popup's object argument.
const wl_interface* getPopupTypes[] = {nullptr};
const wl_interface* getRelativePointerTypes[] = {&RelativePointer, nullptr};
const wl_interface* getLogicalOutputTypes[] = {&LogicalOutput, nullptr};
// One array is shared by every message that names no interface; its six slots cover the longest
// such signature, relative_motion's "uuffff".
const wl_interface* noTypes[] = {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};

// "no?ous": the new layer surface, a surface, an output that may be null, the layer and a
// namespace string. These are five arguments for getLayerSurfaceTypes' five slots, of which only
// the first three are objects. destroy came with version 3.
const wl_message layerShellRequests[] = {
    {"get_layer_surface", "no?ous", getLayerSurfaceTypes},
    {"destroy", "3", noTypes},
};
// The order fixes the opcodes: ack_configure at 6 and destroy at 7 match LayerSurfaceRequest.
// set_layer came with version 2.
const wl_message layerSurfaceRequests[] = {
    {"set_size", "uu", noTypes},
    {"set_anchor", "u", noTypes},
    {"set_exclusive_zone", "i", noTypes},
    {"set_margin", "iiii", noTypes},
    {"set_keyboard_interactivity", "u", noTypes},
    {"get_popup", "o", getPopupTypes},
    {"ack_configure", "u", noTypes},
    {"destroy", "", noTypes},
    {"set_layer", "2u", noTypes},
};
// configure's serial, width and height arrive in LayerSurfaceListener's order.
const wl_message layerSurfaceEvents[] = {
    {"configure", "uuu", noTypes},
    {"closed", "", noTypes},
};
const wl_message relativePointerManagerRequests[] = {
    {"destroy", "", noTypes},
    {"get_relative_pointer", "no", getRelativePointerTypes},
};
const wl_message relativePointerRequests[] = {{"destroy", "", noTypes}};
// The time comes split into high and low 32-bit halves, then dx, dy and their unaccelerated forms
// as wl_fixed values.
const wl_message relativePointerEvents[] = {{"relative_motion", "uuffff", noTypes}};
const wl_message outputManagerRequests[] = {
    {"destroy", "", noTypes},
    {"get_xdg_output", "no", getLogicalOutputTypes},
};
const wl_message logicalOutputRequests[] = {{"destroy", "", noTypes}};
// Five events for LogicalOutputListener's five handlers. name and description came with version 2.
const wl_message logicalOutputEvents[] = {
    {"logical_position", "ii", noTypes},
    {"logical_size", "ii", noTypes},
    {"done", "", noTypes},
    {"name", "2s", noTypes},
    {"description", "2s", noTypes},
};

}  // namespace

// The fields are the name, the highest version known here, the request count and table, then the
// event count and table. The counts must equal the arrays' lengths: 2 and 9 for the layer shell
// and layer surface requests.
const wl_interface LayerShell{"zwlr_layer_shell_v1", 4, 2, layerShellRequests, 0, nullptr};
const wl_interface LayerSurface{"zwlr_layer_surface_v1", 4, 9, layerSurfaceRequests, 2, layerSurfaceEvents};
const wl_interface RelativePointerManager{"zwp_relative_pointer_manager_v1", 1, 2,
                                          relativePointerManagerRequests,    0, nullptr};
const wl_interface RelativePointer{"zwp_relative_pointer_v1", 1, 1, relativePointerRequests, 1, relativePointerEvents};
const wl_interface OutputManager{"zxdg_output_manager_v1", 3, 2, outputManagerRequests, 0, nullptr};
const wl_interface LogicalOutput{"zxdg_output_v1", 3, 1, logicalOutputRequests, 5, logicalOutputEvents};

// The type arrays are left writable at file scope only so the library's core interfaces can be
// written in here. Slots 1 and 2 of getLayerSurfaceTypes are the surface and output of "no?ous";
// slot 1 of the others is the object after the new id.
void LinkProtocols(const WaylandLibrary& library) {
    getLayerSurfaceTypes[1] = library.surface;
    getLayerSurfaceTypes[2] = library.output;
    getRelativePointerTypes[1] = library.pointer;
    getLogicalOutputTypes[1] = library.output;
}

}  // namespace orvalen::wayland

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop tests read and change windows through org.gnome.Shell.Eval, which the
// shell answers only in unsafe mode.
function init() {
    return {
        enable() { global.context.unsafe_mode = true; },
        disable() { global.context.unsafe_mode = false; },
    };
}

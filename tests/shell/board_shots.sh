# Reading the board from screenshots of the real game, for end-to-end tests.
# Source after e2e_lib.sh; the callers set origin_x and origin_y, the client
# area's top left corner on the screen. Pictures of steps go to E2E_SCRATCH.

# Cuts the area W H at client X Y of a screenshot into OUT.
tarv_crop()
{
    local shot=$1 x=$2 y=$3 w=$4 h=$5 out=$6
    convert "$shot" -crop "${w}x${h}+$((origin_x + x))+$((origin_y + y))" +repage "$out"
}

# Number of differing pixels between two pictures of the same size.
tarv_diff()
{
    compare -metric AE "$1" "$2" null: 2>&1 || true
}

tarv_same() { [[ $(tarv_diff "$1" "$2") == 0 ]]; }

cell_x=(0 302 240 364 178 302 427 115 240 364 490 178 302 427 240 364 302)
cell_y=(0 34 96 96 158 158 158 220 220 220 220 283 283 283 346 346 408)

# Cuts the middle of every cell of a screenshot into PREFIX-N.png. A piece
# is opaque there; its transparent corners show wood that differs from cell
# to cell.
tarv_cells()
{
    local shot=$1 prefix=$2 n args=()
    for n in $(seq 16); do
        args+=(\( mpr:shot -crop "13x13+$((origin_x + cell_x[n] + 11))+$((origin_y + cell_y[n] + 11))"
            +repage -write "$prefix-$n.png" +delete \))
    done
    convert "$shot" -write mpr:shot "${args[@]}" null:
}

# Cell N of step NOW shows what cell FROM showed at step BEFORE, or is empty
# (a completed target group may have been cleared by the move).
tarv_cell_moved()
{
    local now=$1 n=$2 before=$3 from=$4
    tarv_same "$E2E_SCRATCH/$now-$n.png" "$E2E_SCRATCH/$before-$from.png" ||
        tarv_same "$E2E_SCRATCH/$now-$n.png" "$E2E_SCRATCH/empty-$n.png" ||
        e2e_fail "$now: cell $n does not show the piece of cell $from"
}

# Cell N of step NAME shows no piece.
tarv_empty() { tarv_same "$E2E_SCRATCH/$1-$2.png" "$E2E_SCRATCH/empty-$2.png"; }

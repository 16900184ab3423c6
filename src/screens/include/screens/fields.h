// Where each field of the template is printed: the first column and the row.
#pragma once

struct field {
  int x;  // column, 1 to 80
  int y;  // row, 1 to 25
};

inline constexpr field label_field{15, 3};
inline constexpr field date_field{70, 3};
inline constexpr field frq_field{42, 5};
inline constexpr field path_field{42, 6};
inline constexpr field loss_field{42, 7};
inline constexpr field fmrg_field{42, 8};
inline constexpr field rx_sig_field{42, 9};
inline constexpr field fz_field{30, 11};

inline constexpr field tx_ant_field{13, 6};
inline constexpr field tx_line_field{13, 7};
inline constexpr field tx_pwr_field{13, 8};
inline constexpr field tx_elev_field{13, 9};
inline constexpr field rx_ant_field{68, 6};
inline constexpr field rx_line_field{68, 7};
inline constexpr field rx_sens_field{68, 8};
inline constexpr field rx_elev_field{68, 9};

// The clearance table: eleven cells per row, at columns 7i - 4 for i = 1..11.
inline constexpr int profile_cells = 11;
inline constexpr int clr_m_row = 13;
inline constexpr int clr_ft_row = 14;
inline constexpr int dist_km_row = 16;
inline constexpr int dist_mi_row = 17;
inline constexpr int profile_column(int i) {
  return 7 * i - 4;
}

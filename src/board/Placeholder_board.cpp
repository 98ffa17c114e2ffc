// module board
